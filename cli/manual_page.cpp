#include "cli/manual_page.h"

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/help.h"
#include "cli/help_text.h"

#include <cctype>
#include <string>

namespace cli {

namespace {

using namespace help_text;

// An option as the usage shows it: the name in bold, the value's placeholder in italics, on one line.
std::string optionUsage(const OptionDescription& option) {
    return "\\fB" + roffText("--" + std::string(option.name)) + "\\fR\\ \\fI" + roffText(option.placeholder) +
           "\\fR";
}

void writeSynopsis(std::ostream& out) {
    out << ".SH SYNOPSIS\n"
        << ".B corvalen\\-calc\n.I command\n.RI [ options ]\n.br\n"
        << ".B corvalen\\-calc\n.RI [ command ]\n.B \\-\\-help\n.br\n"
        << ".B corvalen\\-calc \\-\\-version\n";
}

void writeCommand(std::ostream& out, const CommandDescription& command) {
    std::string summary(command.summary);
    summary.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(summary.front())));
    out << ".SS " << roffText(command.name) << '\n' << roffText(summary) << ".\n.PP\n";

    out << "\\fBcorvalen\\-calc " << roffText(command.name) << "\\fR";
    for (const OptionDescription& option : command.options) {
        if (!isDetailOfTheHeads(option.name)) {
            out << (option.required ? " " : " [") << optionUsage(option) << (option.required ? "" : "]");
        }
    }
    out << "\n[\\fB\\-\\-crown\\fR\\ \\fIF\\fR \\fB\\-\\-knuckle\\fR\\ \\fIK\\fR]"
        << " [\\fB\\-\\-head2\\fR\\ \\fITYPE\\fR [\\fB\\-\\-hi2\\fR\\ \\fIHI\\fR |"
        << " \\fB\\-\\-crown2\\fR\\ \\fIF\\fR \\fB\\-\\-knuckle2\\fR\\ \\fIK\\fR]]\n.PP\n";
    out << roffText(command.details);

    for (const OptionDescription& option : command.options) {
        out << ".TP\n" << optionUsage(option) << '\n' << roffText(option.meaning) << '\n';
    }
    out << ".TP\n.B \\-\\-help\nshow this help\n";

    out << ".PP\nExample:\n.PP\n.RS 4\n.nf\n$ corvalen\\-calc " << roffText(command.example) << '\n'
        << roffText(exampleOutput(command)) << ".fi\n.RE\n";
}

void writeHeadTypes(std::ostream& out) {
    out << ".SH HEAD TYPES\n" << roffText(kHeadsIntro);
    for (const HeadType& type : kHeadTypes) {
        out << ".TP 15\n.B " << roffText(type.name) << '\n' << roffText(type.description) << '\n';
    }
}

} // namespace

std::string roffText(std::string_view text) {
    std::string roff;
    bool lineStart = true;
    for (const char c : text) {
        if (lineStart && (c == '.' || c == '\'')) {
            roff += "\\&";
        }
        if (c == '\\') {
            roff += "\\e";
        } else if (c == '-') {
            roff += "\\-";
        } else {
            roff += c;
        }
        lineStart = c == '\n';
    }
    return roff;
}

void writeManualPage(std::ostream& out, const ManualRelease& release) {
    out << ".\\\" The manual page of corvalen-calc, made by corvalen-calc-manual from the program's help.\n"
        << ".TH CORVALEN\\-CALC 1 " << roffText(release.date) << " \"Corvalen " << roffText(release.version)
        << "\" \"User Commands\"\n"
        << ".SH NAME\ncorvalen\\-calc \\- volumes of horizontal vessels, strapping tables and levels\n";
    writeSynopsis(out);
    out << ".SH DESCRIPTION\n" << roffText(kAbout);

    out << ".SH COMMANDS\n";
    for (const CommandDescription& command : commands()) {
        writeCommand(out, command);
    }
    writeHeadTypes(out);
    out << ".SH NUMBERS\n" << roffText(kConventions);
    out << ".SH EXIT STATUS\n" << roffText(kExitStatus);
    out << ".SH COPYRIGHT\n"
        << roffText(release.copyright) << ".\n.PP\n"
        << "Corvalen is free software under the MIT licence: you may use, copy, change and pass it on,\n"
        << "under the conditions of the licence, which comes with the program. There is NO WARRANTY.\n"
        << ".SH SEE ALSO\n.BR corvalen (1)\n";
}

} // namespace cli
