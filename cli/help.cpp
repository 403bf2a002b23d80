#include "cli/help.h"

#include <algorithm>
#include <string>

namespace cli {

namespace {

constexpr std::string_view kAbout =
    "corvalen-calc computes the volumes of a horizontal cylindrical vessel: by default with the\n"
    "Corvalen window's formula, exactly as the window does, or for heads of any common type to 1e-12\n"
    "of the exact volume. From the same volumes it charts the liquid volume against the level and\n"
    "finds the level at which the liquid has a given volume.\n";

constexpr std::string_view kHeads =
    "Heads: --head TYPE sets both; --head2 TYPE with --hi2, --crown2, --knuckle2 sets the second.\n"
    "  window         the window's formula with depth --hi (the default); its head term is exact\n"
    "                 only for 2:1 heads (hi = r/2) and flat ends (hi = 0)\n"
    "  ellipsoidal    half an ellipsoid of depth --hi, any depth above 0\n"
    "  hemispherical  half a sphere of radius r\n"
    "  spherical      a spherical cap of depth --hi, above 0 and at most r\n"
    "  conical        a cone of height --hi\n"
    "  guppy          an oblique cone of length --hi with its apex at the top of the shell\n"
    "  torispherical  a crown of radius --crown F times D = 2r and a knuckle of radius --knuckle K\n"
    "                 times D, F 0.5 or more, K above 0 and at most 0.5\n"
    "  flat           a flat end\n"
    "  asme-fd        torispherical, F = 1, K = 0.06 (ASME flanged and dished)\n"
    "  din-28011      torispherical, F = 1, K = 0.1 (DIN 28011, Kloepper)\n"
    "  din-28013      torispherical, F = 0.8, K = 0.154 (DIN 28013, Korbbogen)\n"
    "  gb-eha         GB/T 25198 EHA: ellipsoidal of depth D/4, the 2:1 head\n"
    "  gb-hha         GB/T 25198 HHA: hemispherical\n";

constexpr std::string_view kConventions =
    "Lengths are in m, volumes in m3. A value follows its option as the next argument or after \"=\"\n"
    "(--r=1.5). Numbers are written as in the window: \".\" is the decimal point, there is no digit\n"
    "grouping, and \"e\" or \"d\" starts an exponent (1.5, .5, 5., 1.5e2, 1.5d2; full-width digits, in\n"
    "UTF-8 or GB2312, count as digits). Unlike the window, the value must be one whole number: \"1.5m\",\n"
    "\"1e\" or an empty value is refused.\n";

constexpr std::string_view kExitStatus =
    "Exit status: 0 on success; 2 when the command line is wrong, with a one-line message that names\n"
    "the option; 1 when the output cannot be written, silently when its reader has closed the pipe\n"
    "(corvalen-calc chart ... | head -1).\n";

std::string optionLabel(const OptionDescription& option) {
    return "--" + std::string(option.name) + " " + std::string(option.placeholder);
}

// The head options that only some head types take are summed up at the end of the usage line.
bool isDetailOfTheHeads(std::string_view name) {
    return name == "crown" || name == "knuckle" || name.ends_with('2');
}

void writeUsage(std::ostream& out, const CommandDescription& command) {
    out << "Usage: corvalen-calc " << command.name;
    for (const OptionDescription& option : command.options) {
        if (!isDetailOfTheHeads(option.name)) {
            out << (option.required ? " " : " [") << optionLabel(option) << (option.required ? "" : "]");
        }
    }
    out << "\n           [--crown F --knuckle K] [--head2 TYPE [--hi2 HI | --crown2 F --knuckle2 K]]\n";
}

} // namespace

void writeGeneralHelp(std::ostream& out) {
    out << kAbout << "\nUsage: corvalen-calc COMMAND --OPTION VALUE ...\n"
        << "       corvalen-calc [COMMAND] --help      (or -h, or help [COMMAND])\n"
        << "       corvalen-calc --version\n\nCommands:\n";
    std::size_t nameWidth = 0;
    for (const CommandDescription& command : commands()) {
        nameWidth = std::max(nameWidth, command.name.size());
    }
    for (const CommandDescription& command : commands()) {
        out << "  " << command.name << std::string(nameWidth - command.name.size() + 2, ' ')
            << command.summary << "\n  " << std::string(nameWidth + 2, ' ') << "e.g. corvalen-calc "
            << command.example << '\n';
    }
    out << '\n' << kHeads << '\n' << kConventions << '\n' << kExitStatus;
}

void writeCommandHelp(std::ostream& out, const CommandDescription& command, std::string_view exampleOutput) {
    writeUsage(out, command);
    out << '\n' << command.details << "\nOptions:\n";
    std::size_t labelWidth = std::string_view("--help").size();
    for (const OptionDescription& option : command.options) {
        labelWidth = std::max(labelWidth, optionLabel(option).size());
    }
    for (const OptionDescription& option : command.options) {
        const std::string label = optionLabel(option);
        out << "  " << label << std::string(labelWidth - label.size() + 2, ' ') << option.meaning << '\n';
    }
    out << "  --help" << std::string(labelWidth - 6 + 2, ' ') << "show this help\n";

    out << "\nExample:\n  $ corvalen-calc " << command.example << '\n';
    std::string_view rest = exampleOutput;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        out << "  " << rest.substr(0, end) << '\n';
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    out << "\nSee 'corvalen-calc --help' for the head types, how numbers are written and the exit status.\n";
}

} // namespace cli
