#include "cli/standard_output.h"

#include <cerrno>
#include <csignal>

namespace cli {

void ignoreBrokenPipeSignal() {
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

bool lastWriteHitClosedPipe() {
    return errno == EPIPE;
}

} // namespace cli
