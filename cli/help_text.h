// The texts of the help that are not in the command table: what the program does, the head types, how
// numbers are written and the exit status. The help prints them as they stand; the manual page sets the
// same words in its own layout. Lines are broken for an 80- to 100-column terminal.
#pragma once

#include <string_view>

namespace cli::help_text {

inline constexpr std::string_view kAbout =
    "corvalen-calc computes the volumes of a horizontal cylindrical vessel: by default with the\n"
    "Corvalen window's formula, exactly as the window does, or for heads of any common type to 1e-12\n"
    "of the exact volume. From the same volumes it charts the liquid volume against the level and\n"
    "finds the level at which the liquid has a given volume.\n";

inline constexpr std::string_view kHeadsHeading = "Heads: ";
inline constexpr std::string_view kHeadsIntro =
    "--head TYPE sets both; --head2 TYPE with --hi2, --crown2, --knuckle2 sets the second.\n";

struct HeadType {
    std::string_view name;
    std::string_view description; // its lines after the first are indented under the first in the help
};

// Every value of --head and --head2, in the order the help lists them.
inline constexpr HeadType kHeadTypes[] = {
    {"window", "the window's formula with depth --hi (the default); its head term is exact\n"
               "only for 2:1 heads (hi = r/2) and flat ends (hi = 0)"},
    {"ellipsoidal", "half an ellipsoid of depth --hi, any depth above 0"},
    {"hemispherical", "half a sphere of radius r"},
    {"spherical", "a spherical cap of depth --hi, above 0 and at most r"},
    {"conical", "a cone of height --hi"},
    {"guppy", "an oblique cone of length --hi with its apex at the top of the shell"},
    {"torispherical", "a crown of radius --crown F times D = 2r and a knuckle of radius --knuckle K\n"
                      "times D, F 0.5 or more, K above 0 and at most 0.5"},
    {"flat", "a flat end"},
    {"asme-fd", "torispherical, F = 1, K = 0.06 (ASME flanged and dished)"},
    {"din-28011", "torispherical, F = 1, K = 0.1 (DIN 28011, Kloepper)"},
    {"din-28013", "torispherical, F = 0.8, K = 0.154 (DIN 28013, Korbbogen)"},
    {"gb-eha", "GB/T 25198 EHA: ellipsoidal of depth D/4, the 2:1 head"},
    {"gb-hha", "GB/T 25198 HHA: hemispherical"},
};

inline constexpr std::string_view kConventions =
    "Lengths are in m, volumes in m3. A value follows its option as the next argument or after \"=\"\n"
    "(--r=1.5). Numbers are written as in the window: \".\" is the decimal point, there is no digit\n"
    "grouping, and \"e\" or \"d\" starts an exponent (1.5, .5, 5., 1.5e2, 1.5d2; full-width digits, in\n"
    "UTF-8 or GB2312, count as digits). Unlike the window, the value must be one whole number: \"1.5m\",\n"
    "\"1e\" or an empty value is refused.\n";

inline constexpr std::string_view kExitStatusHeading = "Exit status: ";
inline constexpr std::string_view kExitStatus =
    "0 on success; 2 when the command line is wrong, with a one-line message that names\n"
    "the option; 1 when the output cannot be written, silently when its reader has closed the pipe\n"
    "(corvalen-calc chart ... | head -1).\n";

// The last line of a command's help.
inline constexpr std::string_view kSeeGeneralHelp =
    "See 'corvalen-calc --help' for the head types, how numbers are written and the exit status.\n";

} // namespace cli::help_text
