#include "cli/commands.h"

#include "calc/numeric_text.h"
#include "cli/chart.h"
#include "cli/command_line.h"
#include "cli/help.h"
#include "cli/level_text.h"
#include "cli/number_argument.h"
#include "cli/number_text.h"
#include "cli/output.h"
#include "cli/vessel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#ifndef CORVALEN_VERSION
#define CORVALEN_VERSION "unknown"
#endif
#ifndef CORVALEN_COPYRIGHT
#define CORVALEN_COPYRIGHT "Copyright (c) The Corvalen developers"
#endif

namespace cli {

namespace {

constexpr std::int32_t kLevelDecimalPlaces = 9; // 1e-9 m

// The parsed command line with its command, which every message names.
struct Invocation {
    const Request& request;
    std::string_view command;
    std::ostream& err;
    std::int64_t maxChartRows;

    [[noreturn]] void fail(const std::string& message) const { throw UsageError(command, message); }

    NumberArgument number(std::string_view name) const {
        return readNumberArgument(command, name, *request.value(name));
    }
    std::string missing(std::string_view name) const {
        return "--" + std::string(name) + " is missing; try 'corvalen-calc " + std::string(command) +
               " --help'";
    }
};

std::string got(const NumberArgument& argument) {
    return " (got " + quoted(argument.given) + ")";
}

// The head types as --head names them: the window's formula, the physical types, and shorthands for
// standard heads.
enum class HeadParameters { windowDepth, depth, none, crownAndKnuckle, quarterDiameter };

struct HeadName {
    std::string_view name;
    HeadParameters parameters;
    geometry::Head head; // the type, and a shorthand's crown and knuckle
};

// GB/T 25198-2023 (pressure vessel heads; as listed in its table of contents: HHA hemispherical, EHA and
// EHB ellipsoidal, THA and THB dished, SDH spherical cap): EHA is the ellipsoidal head on the inner diameter
// with semi-axes D/2 and D/4, the 2:1 head (its annex's example: D = 1200 mm, a = 600 mm, b = 300 mm);
// HHA the hemisphere. The dished heads THA and THB are torispherical; their crown and knuckle ratios could
// not be confirmed from a public source, so they have no shorthand: give --crown and --knuckle.
constexpr std::array kHeadNames{
    HeadName{"window", HeadParameters::windowDepth, {}},
    HeadName{"flat", HeadParameters::none, geometry::Head::flat()},
    HeadName{"ellipsoidal", HeadParameters::depth, {geometry::HeadType::ellipsoidal}},
    HeadName{"hemispherical", HeadParameters::none, geometry::Head::hemispherical()},
    HeadName{"spherical", HeadParameters::depth, {geometry::HeadType::spherical}},
    HeadName{"conical", HeadParameters::depth, {geometry::HeadType::conical}},
    HeadName{"guppy", HeadParameters::depth, {geometry::HeadType::guppy}},
    HeadName{"torispherical", HeadParameters::crownAndKnuckle, {geometry::HeadType::torispherical}},
    HeadName{"asme-fd", HeadParameters::none, geometry::Head::torispherical(1, 0.06)},
    HeadName{"din-28011", HeadParameters::none, geometry::Head::torispherical(1, 0.1)},
    HeadName{"din-28013", HeadParameters::none, geometry::Head::torispherical(0.8, 0.154)},
    HeadName{"gb-eha", HeadParameters::quarterDiameter, {geometry::HeadType::ellipsoidal}},
    HeadName{"gb-hha", HeadParameters::none, geometry::Head::hemispherical()},
};

const HeadName& findHead(const Invocation& invocation, std::string_view option, std::string_view text) {
    const auto found = std::ranges::find(kHeadNames, text, &HeadName::name);
    if (found != kHeadNames.end()) {
        return *found;
    }
    std::vector<std::string_view> names;
    std::ranges::transform(kHeadNames, std::back_inserter(names), &HeadName::name);
    const std::string_view nearest = nearestName(text, names);
    invocation.fail("--" + std::string(option) + ": unknown head type " + quoted(text) +
                    (nearest.empty() ? "" : " (did you mean " + std::string(nearest) + "?)") +
                    "; try 'corvalen-calc --help'");
}

struct HeadChoice {
    bool window = false;
    geometry::Head head;
    std::optional<NumberArgument> depth; // --hi (or --hi2) as given
};

// One head from --head TYPE (suffix "") or --head2 TYPE (suffix "2") and the options it takes; every
// other head option of that end must be absent.
HeadChoice readHead(const Invocation& invocation, std::string_view suffix, std::string_view typeText,
                    double r) {
    const std::string headOption = "head" + std::string(suffix);
    const std::string depthOption = "hi" + std::string(suffix);
    const std::string crownOption = "crown" + std::string(suffix);
    const std::string knuckleOption = "knuckle" + std::string(suffix);
    const HeadName& name = findHead(invocation, headOption, typeText);
    const auto refuse = [&](const std::string& option) {
        if (invocation.request.value(option)) {
            invocation.fail("--" + option + " does not apply to --" + headOption + " " +
                            std::string(name.name));
        }
    };
    HeadChoice choice;
    choice.head = name.head;
    choice.window = name.parameters == HeadParameters::windowDepth;
    const bool takesDepth = choice.window || name.parameters == HeadParameters::depth;
    if (takesDepth) {
        if (!invocation.request.value(depthOption)) {
            invocation.fail(invocation.missing(depthOption));
        }
        choice.depth = invocation.number(depthOption);
        choice.head.depth = choice.depth->value;
    } else {
        refuse(depthOption);
    }
    if (name.parameters == HeadParameters::crownAndKnuckle) {
        for (const std::string& option : {crownOption, knuckleOption}) {
            if (!invocation.request.value(option)) {
                invocation.fail(invocation.missing(option));
            }
        }
        choice.head.crown = invocation.number(crownOption).value;
        choice.head.knuckle = invocation.number(knuckleOption).value;
    } else {
        refuse(crownOption);
        refuse(knuckleOption);
    }
    if (name.parameters == HeadParameters::quarterDiameter) {
        choice.head.depth = r / 2;
    }
    if (choice.window) {
        if (choice.depth->value < 0) {
            invocation.fail("--" + depthOption + " must not be negative" + got(*choice.depth));
        }
        return choice;
    }
    if (const std::string problem = geometry::headProblem(choice.head, r); !problem.empty()) {
        const std::string option = takesDepth ? depthOption
                                   : name.parameters == HeadParameters::crownAndKnuckle
                                       ? crownOption + ", --" + knuckleOption
                                       : headOption;
        invocation.fail("--" + option + ": " + problem + (choice.depth ? got(*choice.depth) : std::string()));
    }
    return choice;
}

// r > 0, L >= 0, the heads, and a total volume that is finite.
VesselArguments readVessel(const Invocation& invocation) {
    const NumberArgument r = invocation.number("r");
    if (!(r.value > 0)) {
        invocation.fail("--r must be greater than 0" + got(r));
    }
    const NumberArgument L = invocation.number("L");
    if (L.value < 0) {
        invocation.fail("--L must not be negative" + got(L));
    }
    const Request& request = invocation.request;
    const HeadChoice first = readHead(invocation, "", request.value("head").value_or("window"), r.value);
    VesselArguments vessel;
    vessel.rText = r.text;
    vessel.LText = L.text;
    if (first.window) {
        if (request.value("head2")) {
            invocation.fail(
                "--head2 needs a --head other than window: the window's formula covers both heads");
        }
        for (const char* option : {"hi2", "crown2", "knuckle2"}) {
            if (request.value(option)) {
                invocation.fail("--" + std::string(option) + " needs --head2");
            }
        }
        vessel.hiText = first.depth->text;
        vessel.vessel = {r.value, L.value, first.depth->value};
        if (!std::isfinite(totalVolume(vessel.vessel))) {
            invocation.fail("--r, --L, --hi: the vessel is too large: its volume overflows");
        }
        return vessel;
    }
    HeadChoice second = first;
    if (const auto typeText = request.value("head2")) {
        if (*typeText == "window") {
            invocation.fail("--head2 cannot be window: the window's formula covers both heads");
        }
        second = readHead(invocation, "2", *typeText, r.value);
    } else {
        for (const char* option : {"hi2", "crown2", "knuckle2"}) {
            if (request.value(option)) {
                invocation.fail("--" + std::string(option) + " needs --head2");
            }
        }
    }
    vessel.vessel = {r.value, L.value, 0};
    try {
        vessel.physical.emplace(r.value, L.value, first.head, second.head);
    } catch (const std::invalid_argument& error) {
        invocation.fail(error.what());
    }
    if (!std::isfinite(vessel.total())) {
        invocation.fail("--r, --L and the heads: the vessel is too large: its volume overflows");
    }
    return vessel;
}

// Every command needs a vessel that holds something: the fill and the level at a volume are relative to
// the total volume, and a volume of a vessel that holds nothing answers nothing.
void requireContents(const Invocation& invocation, const VesselArguments& vessel) {
    if (!vessel.physical && vessel.vessel.L == 0 && vessel.vessel.hi == 0) {
        invocation.fail("--L and --hi are both 0: the vessel holds nothing");
    }
    if (vessel.physical && vessel.vessel.L == 0 && vessel.physical->head(0).volume == 0 &&
        vessel.physical->head(1).volume == 0) {
        invocation.fail("--L is 0 and both heads are flat: the vessel holds nothing");
    }
    if (!(vessel.total() > 0)) {
        invocation.fail(std::string(vessel.physical ? "--r, --L and the heads" : "--r, --L, --hi") +
                        ": the vessel is too small: its volume underflows to 0");
    }
}

// The window's formula is exact only for 2:1 heads and flat ends; for other depths a note says so on
// the error stream, leaving the output as it was.
void noteWindowHeads(const Invocation& invocation, const VesselArguments& vessel) {
    const double hi = vessel.vessel.hi;
    if (vessel.physical || hi == 0 || hi == vessel.vessel.r / 2) {
        return;
    }
    invocation.err << "corvalen-calc " << invocation.command
                   << ": note: the window's head term is exact only for 2:1 heads (hi = r/2); "
                      "--head ellipsoidal computes real heads\n";
}

Precision readPrecision(const Invocation& invocation) {
    const auto text = invocation.request.value("precision");
    if (!text || *text == "window") {
        return Precision::window;
    }
    if (*text != "full") {
        invocation.fail("--precision must be full or window (got " + quoted(*text) + ")");
    }
    return Precision::full;
}

void runVolume(const Invocation& invocation, std::ostream& out) {
    const Precision precision = readPrecision(invocation);
    const VesselArguments vessel = readVessel(invocation);
    requireContents(invocation, vessel);
    const NumberArgument h = invocation.number("h");
    const double top = 2 * vessel.r();
    if (!(h.value >= 0 && h.value <= top)) {
        invocation.fail("--h must lie between 0 and 2r = " + calc::numberToText(top) + got(h));
    }
    noteWindowHeads(invocation, vessel);
    const bool full = precision == Precision::full;
    writeVolumes(out, vessel.totalText(full),
                 vessel.liquidText(h.text, h.value, vessel.liquid(h.value), full));
}

void runChart(const Invocation& invocation, std::ostream& out) {
    const Precision precision = readPrecision(invocation);
    const VesselArguments vessel = readVessel(invocation);
    requireContents(invocation, vessel);
    const NumberArgument step = invocation.number("step");
    if (!(step.value > 0)) {
        invocation.fail("--step must be greater than 0" + got(step));
    }
    const double top = 2 * vessel.r();
    // A step below top / limit gives more rows than the limit for certain; above it, count them exactly.
    if (!(top / step.value <= static_cast<double>(invocation.maxChartRows)) ||
        chartRowCount(top, step.value) > invocation.maxChartRows) {
        invocation.fail("--step is too small: the chart would have more than " +
                        std::to_string(invocation.maxChartRows) + " rows" + got(step));
    }
    ChartFormat format = ChartFormat::table;
    if (const auto text = invocation.request.value("format")) {
        if (*text == "csv") {
            format = ChartFormat::csv;
        } else if (*text != "table") {
            invocation.fail("--format must be csv or table (got " + quoted(*text) + ")");
        }
    }
    noteWindowHeads(invocation, vessel);
    writeChart(out, vessel, step.value, format, precision);
}

void runLevel(const Invocation& invocation, std::ostream& out) {
    const Precision precision = readPrecision(invocation);
    const VesselArguments vessel = readVessel(invocation);
    requireContents(invocation, vessel);
    const NumberArgument volume = invocation.number("volume");
    // The volumes the user sees are printed texts, so V's text bounds the volume as well as V itself: a
    // chart's last row may be asked for even when it lies a little above the unrounded total, and a tiny
    // vessel whose V is printed as 0 still has its levels.
    const std::string totalText = vessel.totalText(precision == Precision::full);
    const double bound = std::max(calc::textToNumber(totalText), vessel.total());
    if (!(volume.value >= 0 && volume.value <= bound)) {
        const std::string shown = calc::textToNumber(totalText) >= bound ? totalText : shortestText(bound);
        invocation.fail("--volume must lie between 0 and V = " + shown + got(volume));
    }
    noteWindowHeads(invocation, vessel);
    const double top = 2 * vessel.r();
    const double level = vessel.levelAt(volume.value);
    if (precision == Precision::full) {
        writeLevel(out, shortestText(level));
        return;
    }
    // Rounding to 1e-9 m may pass the top of the shell; the top is then the answer, so that the level
    // printed is always a valid --h.
    writeLevel(out, levelText(std::min(calc::roundToPlaces(level, kLevelDecimalPlaces), top)));
}

void runCommand(const Request& request, std::ostream& out, std::ostream& err, std::int64_t maxChartRows) {
    const Invocation invocation{request, request.command->name, err, maxChartRows};
    switch (request.command->command) {
    case Command::volume:
        runVolume(invocation, out);
        return;
    case Command::chart:
        runChart(invocation, out);
        return;
    case Command::level:
        runLevel(invocation, out);
        return;
    }
}

} // namespace

std::string exampleOutput(const CommandDescription& command) {
    std::vector<std::string_view> arguments;
    std::string_view rest = command.example;
    while (!rest.empty()) {
        const std::size_t end = rest.find(' ');
        arguments.push_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    std::ostringstream out;
    std::ostringstream notes;
    runCommand(parseCommandLine(arguments), out, notes, kMaxChartRows);
    return out.str();
}

int run(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err,
        std::int64_t maxChartRows) {
    try {
        const Request request = parseCommandLine(arguments);
        if (request.version) {
            out << "corvalen-calc " << CORVALEN_VERSION << '\n'
                << CORVALEN_COPYRIGHT << "\n"
                << "License MIT: <https://opensource.org/licenses/MIT>.\n"
                   "This is free software: you are free to change and redistribute it.\n"
                   "There is NO WARRANTY, to the extent permitted by law.\n";
        } else if (!request.help) {
            runCommand(request, out, err, maxChartRows);
        } else if (request.command == nullptr) {
            writeGeneralHelp(out);
        } else {
            writeCommandHelp(out, *request.command, exampleOutput(*request.command));
        }
    } catch (const UsageError& error) {
        err << "corvalen-calc" << (error.command().empty() ? "" : " ") << error.command() << ": "
            << error.what() << '\n';
        return kExitUsage;
    }
    out.flush();
    if (!out) {
        return kExitOutputFailed;
    }
    return kExitSuccess;
}

} // namespace cli
