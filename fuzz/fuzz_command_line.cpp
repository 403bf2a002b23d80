// The command line's argument reading on any arguments. The input is split at its NUL bytes into the
// arguments after the program's name (at most 24 of them), and run as corvalen-calc runs them, with a
// chart limited to 2000 rows so that every run is short.
//
// The exit status is 0 or 2 (1 needs an output that fails, which a string stream never does). With 2
// nothing is printed and the error stream holds exactly one line that starts with the program's name and
// holds only valid UTF-8 without control characters, whatever bytes were given. With 0 the error stream is
// empty or the window's note. A second run prints the same.
#include "calc/volume.h"
#include "cli/commands.h"
#include "fuzz/property.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using fuzz::describe;
using fuzz::require;

constexpr std::size_t kMaxArguments = 24;
constexpr std::int64_t kMaxChartRows = 2000;

struct Outcome {
    int status;
    std::string out, err;
};

Outcome runOnce(const std::vector<std::string_view>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::run(arguments, out, err, kMaxChartRows);
    return {status, out.str(), err.str()};
}

// Valid UTF-8 with no control character (C0, DEL or C1) but the line feeds.
bool isCleanText(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
        if (byte(0) < 0x80) {
            if ((byte(0) < 0x20 && byte(0) != '\n') || byte(0) == 0x7F) {
                return false;
            }
            ++at;
            continue;
        }
        const std::size_t length = byte(0) >= 0xC2 && byte(0) <= 0xDF   ? 2
                                   : byte(0) >= 0xE0 && byte(0) <= 0xEF ? 3
                                   : byte(0) >= 0xF0 && byte(0) <= 0xF4 ? 4
                                                                        : 0;
        if (length == 0 || at + length > text.size() || (byte(0) == 0xC2 && byte(1) < 0xA0)) {
            return false;
        }
        for (std::size_t i = 1; i < length; ++i) {
            if ((byte(i) & 0xC0) != 0x80) {
                return false;
            }
        }
        at += length;
    }
    return true;
}

std::string describe(const std::vector<std::string_view>& arguments) {
    std::string text = "corvalen-calc";
    for (const std::string_view argument : arguments) {
        text += " " + describe(argument);
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    calc::setFloatingPointEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> arguments;
    while (!rest.empty() && arguments.size() < kMaxArguments) {
        const std::size_t end = rest.find('\0');
        arguments.push_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }

    const Outcome first = runOnce(arguments);
    const auto report = [&] {
        return describe(arguments) + "\n status " + std::to_string(first.status) + "\n out " +
               describe(first.out) + "\n err " + describe(first.err);
    };
    require(first.status == cli::kExitSuccess || first.status == cli::kExitUsage, "the status is 0 or 2",
            report);
    require(isCleanText(first.err), "the error stream is valid UTF-8 without control characters", report);
    if (first.status == cli::kExitUsage) {
        require(first.out.empty(), "a refused command line prints nothing", report);
        require(first.err.starts_with("corvalen-calc") && first.err.find('\n') == first.err.size() - 1,
                "a refused command line gets one line that names the program", report);
    } else {
        require(first.err.empty() || first.err.find(": note: the window's head term") != std::string::npos,
                "a command line that runs writes nothing but the note to the error stream", report);
    }
    const Outcome second = runOnce(arguments);
    require(second.status == first.status && second.out == first.out && second.err == first.err,
            "a second run prints the same", report);
    return 0;
}
