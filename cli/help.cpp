#include "cli/help.h"

#include "cli/help_text.h"

#include <algorithm>
#include <string>

namespace cli {

namespace {

using namespace help_text;

std::string optionLabel(const OptionDescription& option) {
    return "--" + std::string(option.name) + " " + std::string(option.placeholder);
}

// Writes `text` and a line end, with every line of it after the first indented by `indent` spaces; a
// line end at the end of `text` ends the last line.
void writeIndented(std::ostream& out, std::string_view text, std::size_t indent) {
    if (text.ends_with('\n')) {
        text.remove_suffix(1);
    }
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        out << text.substr(0, end + 1) << std::string(indent, ' ');
        text.remove_prefix(end + 1);
    }
    out << text << '\n';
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

bool isDetailOfTheHeads(std::string_view name) {
    return name == "crown" || name == "knuckle" || name.ends_with('2');
}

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
    out << '\n' << kHeadsHeading << kHeadsIntro;
    std::size_t typeWidth = 0;
    for (const HeadType& type : kHeadTypes) {
        typeWidth = std::max(typeWidth, type.name.size());
    }
    for (const HeadType& type : kHeadTypes) {
        out << "  " << type.name << std::string(typeWidth - type.name.size() + 2, ' ');
        writeIndented(out, type.description, typeWidth + 4);
    }
    out << '\n' << kConventions << '\n' << kExitStatusHeading << kExitStatus;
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

    out << "\nExample:\n  $ corvalen-calc " << command.example << "\n  ";
    writeIndented(out, exampleOutput, 2);
    out << '\n' << kSeeGeneralHelp;
}

} // namespace cli
