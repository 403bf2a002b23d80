// The platform seam of the program's standard output: what a closed pipe does differs between systems.
#pragma once

namespace cli {

// On POSIX systems a write to a pipe whose reader has gone raises SIGPIPE, which would end the program
// with status 141 before it could say anything; this ignores the signal, so that the write fails with
// EPIPE like any other write error. Windows has no such signal: there the write fails already.
void ignoreBrokenPipeSignal();

// Whether the last failed write failed because the reader closed the pipe (EPIPE, on Windows as well,
// where the C runtime maps a broken pipe to EPIPE).
bool lastWriteHitClosedPipe();

} // namespace cli
