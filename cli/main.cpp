// corvalen-calc: the window's calculation on the command line, and physical vessels with every common
// head type, with tank charts and the level at a given volume.
#include "calc/volume.h"
#include "cli/commands.h"
#include "cli/standard_output.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    calc::setFloatingPointEnvironment();
    cli::ignoreBrokenPipeSignal();
    // The standard streams buffered on their own rather than through C's stdio: a chart writes millions
    // of lines.
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const int status = cli::run(arguments, std::cout, std::cerr);
    if (status == cli::kExitOutputFailed && !cli::lastWriteHitClosedPipe()) {
        std::cerr << "corvalen-calc: cannot write the output\n";
    }
    return status;
}
