// The commands of corvalen-calc: volume, chart and level, the help and the version.
#pragma once

#include "cli/chart.h"
#include "cli/command_line.h"

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitOutputFailed = 1;
inline constexpr int kExitUsage = 2;

// Runs the command line `arguments` (without the program's name), printing results and help to `out`,
// and to `err` the one-line message of an invalid command line or the note on the window's heads; returns
// the exit status: kExitOutputFailed, without a message, when `out` fails (the caller knows why: a closed
// pipe is no news to the reader that closed it). A chart may have at most `maxChartRows` rows. Assumes
// the floating-point environment of calc::setFloatingPointEnvironment().
//   {"volume", "--r", "1", "--L", "1", "--h", "1", "--hi", "0.5"} -> "V 5.23599\nVh 2.61799\n", 0
//   {"volume", "--r", "0", ...} -> err "corvalen-calc volume: --r must be greater than 0 (got '0')\n", 2
int run(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err,
        std::int64_t maxChartRows = kMaxChartRows);

// What the example of `command` prints: the help and the manual page show it, so that it cannot go stale.
std::string exampleOutput(const CommandDescription& command);

} // namespace cli
