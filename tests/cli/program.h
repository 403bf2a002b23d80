// Running the real corvalen-calc, as a user or a script runs it, and collecting what it prints.
#pragma once

#include <string>
#include <vector>

namespace cli::testing {

struct ProgramResult {
    int exitCode = -1; // the exit status, or 128 + the signal that ended it
    std::string out;
    std::string err;
};

// Runs build/corvalen-calc with the arguments and waits for it to end.
ProgramResult runProgram(const std::vector<std::string>& arguments);

// Runs the program and closes its output once the first line has arrived, as `corvalen-calc ... | head -1`
// does; `out` holds what was read up to then.
ProgramResult runProgramReadingOneLine(const std::vector<std::string>& arguments);

// What `command` writes to the error stream for the window's heads of depth hi in a vessel of radius r:
// nothing for flat ends (hi = 0) and 2:1 heads (hi = r/2), for which the window's head term is exact;
// otherwise the one-line note that says so.
inline std::string windowHeadNote(const std::string& command, double r, double hi) {
    if (hi == 0 || hi == r / 2) {
        return "";
    }
    return "corvalen-calc " + command +
           ": note: the window's head term is exact only for 2:1 heads (hi = r/2); --head ellipsoidal "
           "computes "
           "real heads\n";
}

} // namespace cli::testing
