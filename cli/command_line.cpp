#include "cli/command_line.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace cli {

namespace {

constexpr OptionDescription kRadius{"r", "R", "inner radius of the vessel in m, greater than 0", true};
constexpr OptionDescription kLength{"L", "L", "length of the cylindrical part in m, 0 or more", true};
constexpr OptionDescription kLevel{"h", "H", "liquid level in m from the bottom of the shell, from 0 to 2r",
                                   true};
constexpr OptionDescription kHeadDepth{"hi", "HI",
                                       "inner depth of the heads in m, without their flange: for window "
                                       "(0 or more), ellipsoidal, spherical, conical and guppy",
                                       false};
constexpr OptionDescription kHead{"head", "TYPE", "the type of both heads, window by default (see below)",
                                  false};
constexpr OptionDescription kCrown{"crown", "F",
                                   "torispherical: crown radius as a multiple of D = 2r, 0.5 or more", false};
constexpr OptionDescription kKnuckle{
    "knuckle", "K", "torispherical: knuckle radius as a multiple of D, above 0 and at most 0.5", false};
constexpr OptionDescription kSecondHead{"head2", "TYPE", "the type of the second head, when it differs",
                                        false};
constexpr OptionDescription kSecondDepth{"hi2", "HI", "the second head's depth, as --hi", false};
constexpr OptionDescription kSecondCrown{"crown2", "F", "the second head's crown radius, as --crown", false};
constexpr OptionDescription kSecondKnuckle{"knuckle2", "K", "the second head's knuckle radius, as --knuckle",
                                           false};
constexpr OptionDescription kPrecision{"precision", "full|window",
                                       "window (the default): texts as the window writes them; full: every "
                                       "number to the last digit of its double",
                                       false};
constexpr OptionDescription kStep{"step", "S",
                                  "distance between the levels of the chart in m, greater than 0", true};
constexpr OptionDescription kFormat{"format", "csv|table", "layout of the chart: table (the default) or csv",
                                    false};
constexpr OptionDescription kVolume{"volume", "VOLUME", "liquid volume in m3, from 0 to the total volume V",
                                    true};

constexpr std::array kVolumeOptions{kRadius,      kLength,      kLevel,         kHeadDepth,
                                    kHead,        kCrown,       kKnuckle,       kSecondHead,
                                    kSecondDepth, kSecondCrown, kSecondKnuckle, kPrecision};
constexpr std::array kChartOptions{kRadius,      kLength,        kHeadDepth, kStep,       kFormat,
                                   kHead,        kCrown,         kKnuckle,   kSecondHead, kSecondDepth,
                                   kSecondCrown, kSecondKnuckle, kPrecision};
constexpr std::array kLevelOptions{kRadius,      kLength,      kHeadDepth,     kVolume,
                                   kHead,        kCrown,       kKnuckle,       kSecondHead,
                                   kSecondDepth, kSecondCrown, kSecondKnuckle, kPrecision};

constexpr std::array kCommands{
    CommandDescription{
        Command::volume,
        "volume",
        "the total volume V and the liquid volume Vh at level h",
        "Prints V, the total volume of the vessel, and Vh, the volume of the liquid at level h, each\n"
        "on a line of its own after its name. With the window's heads (the default) both are the very\n"
        "texts the Corvalen window shows for the same four inputs; with any other heads they are the\n"
        "physical volumes, exact to 1e-12, written the same way: in m3, rounded to five decimals\n"
        "(halves away from zero), with at most 13 significant digits. --precision full writes them\n"
        "unrounded instead, as the shortest text that reads back as the same number.\n",
        kVolumeOptions,
        "volume --r 1.5 --L 6 --h 1.2 --hi 0.375",
    },
    CommandDescription{
        Command::chart,
        "chart",
        "a strapping table: the liquid volume and the fill at levels from 0 to 2r",
        "Prints one row for each level 0, S, 2S, ... below 2r, the top of the shell, and a last row\n"
        "at 2r. A row gives the level h in m, the liquid volume Vh in m3 as the volume command prints\n"
        "it for that level, and the fill: Vh as a percentage of the total volume, rounded to two\n"
        "decimals. The levels are written as the window writes numbers, with at most 13 significant\n"
        "digits (the last one with up to 17 when 2r needs them); the last row's volume is V. With\n"
        "--precision full every cell is the shortest text of its unrounded number. The table layout\n"
        "aligns the columns for reading; csv writes a header line and comma-separated rows for\n"
        "spreadsheets and scripts. A step that would give more than 10000000 rows is refused.\n",
        kChartOptions,
        "chart --r 1.2 --L 4 --hi 0.3 --step 0.4",
    },
    CommandDescription{
        Command::level,
        "level",
        "the level at which the liquid volume is a given volume",
        "Prints h, the level in m at which the liquid volume is VOLUME: the inverse of the liquid\n"
        "volume, which rises with the level from 0 to 2r. The level is found on the unrounded volume\n"
        "down to neighbouring doubles, and printed rounded to nine decimals (1e-9 m), or with\n"
        "--precision full to the last digit. VOLUME may be anything from 0 to the total volume V, as\n"
        "printed or unrounded, whichever is larger; V itself gives h = 2r.\n",
        kLevelOptions,
        "level --r 1.5 --L 6 --hi 0.375 --volume 16.464",
    },
};

const CommandDescription* findCommand(std::string_view name) {
    const auto found = std::ranges::find(kCommands, name, &CommandDescription::name);
    return found == kCommands.end() ? nullptr : &*found;
}

const OptionDescription* findOption(const CommandDescription& command, std::string_view name) {
    const auto found = std::ranges::find(command.options, name, &OptionDescription::name);
    return found == command.options.end() ? nullptr : &*found;
}

std::string helpHint(std::string_view command) {
    return "; try 'corvalen-calc " + (command.empty() ? std::string() : std::string(command) + " ") +
           "--help'";
}

// " (did you mean 'volume'?)" when a command name is near, else "".
std::string commandSuggestion(std::string_view given) {
    std::array<std::string_view, kCommands.size()> names;
    std::ranges::transform(kCommands, names.begin(), &CommandDescription::name);
    const std::string_view nearest = nearestName(given, names);
    return nearest.empty() ? "" : " (did you mean '" + std::string(nearest) + "'?)";
}

bool isHelp(std::string_view argument) {
    return argument == "--help" || argument == "-h";
}

// An argument that names an option rather than giving a value: "--" and a letter. "-1", "--", "--5" are
// values (or errors of their own).
bool looksLikeOption(std::string_view argument) {
    return argument.size() > 2 && argument.starts_with("--") &&
           std::isalpha(static_cast<unsigned char>(argument[2])) != 0;
}

// The optimal string alignment distance (insertions, deletions, substitutions and swaps of neighbours).
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) {
        d[i][0] = i;
    }
    for (std::size_t j = 0; j <= b.size(); ++j) {
        d[0][j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The length of the valid UTF-8 character at the start of `text` (1 to 4), or 0 when it does not start with
// one: overlong forms, surrogates and code points beyond U+10FFFF are not valid.
std::size_t utf8Length(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

} // namespace

std::span<const CommandDescription> commands() {
    return kCommands;
}

std::optional<std::string_view> Request::value(std::string_view name) const {
    const auto found = std::ranges::find(values, name, &std::pair<std::string_view, std::string_view>::first);
    if (found == values.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::string_view nearestName(std::string_view given, std::span<const std::string_view> names) {
    std::string_view best;
    std::size_t bestDistance = 3;
    for (const std::string_view name : names) {
        if (equalIgnoringCase(given, name)) {
            return name;
        }
        const std::size_t shorter = std::min(given.size(), name.size());
        const std::size_t allowed = shorter < 2 ? 0 : name.size() >= 5 ? 2 : 1;
        const std::size_t distance = editDistance(given, name);
        if (distance > 0 && distance <= allowed && distance < bestDistance) {
            best = name;
            bestDistance = distance;
        }
    }
    return best;
}

Request parseCommandLine(std::span<const std::string_view> arguments) {
    Request request;
    if (arguments.empty()) {
        throw UsageError({}, "missing command" + helpHint({}));
    }
    if (isHelp(arguments[0])) {
        request.help = true;
        return request;
    }
    if (arguments[0] == "--version" && arguments.size() == 1) {
        request.version = true;
        return request;
    }
    if (arguments[0] == "help") {
        request.help = true;
        if (arguments.size() > 2) {
            throw UsageError({}, "help takes at most one command" + helpHint({}));
        }
        if (arguments.size() == 2) {
            request.command = findCommand(arguments[1]);
            if (request.command == nullptr) {
                throw UsageError({}, "unknown command " + quoted(arguments[1]) +
                                         commandSuggestion(arguments[1]) + helpHint({}));
            }
        }
        return request;
    }
    request.command = findCommand(arguments[0]);
    if (request.command == nullptr) {
        throw UsageError({}, "unknown command " + quoted(arguments[0]) + commandSuggestion(arguments[0]) +
                                 helpHint({}));
    }
    const CommandDescription& command = *request.command;
    const auto options = arguments.subspan(1);
    // Help wins wherever it is asked for, so that a half-written command line can still ask for it.
    if (std::ranges::find_if(options, isHelp) != options.end()) {
        request.help = true;
        return request;
    }

    for (std::size_t i = 0; i < options.size(); ++i) {
        const std::string_view argument = options[i];
        if (!argument.starts_with("--") || argument.size() == 2) {
            throw UsageError(command.name, "unexpected argument " + quoted(argument) +
                                               " (options are written --name VALUE)");
        }
        std::string_view name = argument.substr(2);
        std::optional<std::string_view> text;
        if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
            text = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        if (findOption(command, name) == nullptr) {
            std::vector<std::string_view> names;
            for (const OptionDescription& option : command.options) {
                names.push_back(option.name);
            }
            const std::string_view nearest = nearestName(name, names);
            throw UsageError(command.name,
                             "unknown option " + quoted(std::string("--").append(name)) +
                                 (nearest.empty() ? "" : " (did you mean --" + std::string(nearest) + "?)") +
                                 helpHint(command.name));
        }
        if (request.value(name)) {
            throw UsageError(command.name, "--" + std::string(name) + " is given twice");
        }
        if (!text) {
            // The next argument is the value even when it starts with "-" (a negative number), unless it
            // names an option: "--r --L 1" lacks r's value.
            if (i + 1 == options.size() || looksLikeOption(options[i + 1])) {
                throw UsageError(command.name, "--" + std::string(name) + " needs a value");
            }
            text = options[++i];
        }
        request.values.emplace_back(name, *text);
    }

    for (const OptionDescription& option : command.options) {
        if (option.required && !request.value(option.name)) {
            throw UsageError(command.name,
                             "--" + std::string(option.name) + " is missing" + helpHint(command.name));
        }
    }
    return request;
}

std::string quoted(std::string_view text) {
    constexpr std::size_t kShownBytes = 40;
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown = "'";
    std::size_t at = 0;
    while (at < text.size() && at < kShownBytes) {
        const std::size_t length = utf8Length(text.substr(at));
        const auto byte = static_cast<unsigned char>(text[at]);
        if (length == 0) {
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xF];
            ++at;
        } else if (length == 1) {
            shown += byte < 0x20 || byte == 0x7F ? '?' : static_cast<char>(byte);
            ++at;
        } else {
            // C1 control characters (U+0080 to U+009F, C2 80 to C2 9F) are control characters too.
            const bool control = byte == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0;
            shown += control ? std::string("?") : std::string(text.substr(at, length));
            at += length;
        }
    }
    if (at < text.size()) {
        shown += "...";
    }
    return shown + "'";
}

} // namespace cli
