// The manual page of corvalen-calc, corvalen-calc(1), in the man macros of roff. It is made from the
// same command table and help texts as the help, so that the two cannot drift apart.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace cli {

// What the page states of the release it belongs to.
struct ManualRelease {
    std::string_view version;   // "0.1.0"
    std::string_view date;      // the release's date, "2026-12-13"
    std::string_view copyright; // "Copyright (c) 2026 The Corvalen developers"
};

// Writes the page: the synopsis, each command with its usage, details, options and example (the
// example's real output included), the head types, how numbers are written, the exit status, the
// copyright and the licence. Runs each command's example, so it needs the floating-point environment of
// calc::setFloatingPointEnvironment().
void writeManualPage(std::ostream& out, const ManualRelease& release);

// `text` as roff text lines: backslashes and hyphen-minus signs escaped so that they print as typed, and
// a line that would start with a control character made plain text.
//   "--r=1.5\n.5 m" -> "\-\-r=1.5\n\&.5 m"
std::string roffText(std::string_view text);

} // namespace cli
