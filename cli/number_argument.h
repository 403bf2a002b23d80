// Numbers on the command line. They are read as the window reads its boxes (calc::textToNumber), but
// unlike the window the command line accepts only a value that is one whole number.
#pragma once

#include <string>
#include <string_view>

namespace cli {

// The text with the full-width forms of a UTF-8 argument made ASCII, as the window's full-width mapping
// does for GB2312 (calc::toHalfWidth): U+FF01 to U+FF5E become "!" to "~" and U+3000 (ideographic space)
// a blank. Command-line arguments are UTF-8 on Linux, GB2312 where the window's texts come from; a text
// that is not valid UTF-8 is returned as it is, for textToNumber's own GB2312 mapping.
//   "１.５" (EF BC 91 EF BC 8E EF BC 95) -> "1.5"      "\xA3\xB1" (GB2312 "１") -> "\xA3\xB1"
std::string fromFullWidthUtf8(std::string_view text);

// True when the text, after the full-width mappings (fromFullWidthUtf8, then textToNumber's own
// calc::toHalfWidth), is exactly one number of
// textToNumber's grammar, with nothing before or after it, not even blanks:
//
//   [+|-] ( digits [ "." digits* ] | "." digits ) [ (e|E|d|D) [+|-] digits ]
//
//   "1.5", "-.5", "5.", "+2e-3", "1.5d2", GB2312 full-width "1.5" (A3 B1 A3 AE A3 B5), "１.５"  -> true
//   "", " 1", "1 ", "1m", "1e", "1e+", ".", "-", "2.5.1", "1,5", "0x1A", "inf"         -> false
//   "1" and a lone lead byte (0x80 or above), the rest of a character cut off              -> false
// For a text that is true here, textToNumber reads all of it.
bool isCompleteNumber(std::string_view text);

struct NumberArgument {
    std::string_view given; // as given, for messages
    std::string text;       // given, with UTF-8 full-width forms made ASCII: for calc::computeVolumes
    double value;           // calc::textToNumber(text): the number the window would read
};

// The value of option `name` (without "--") read from `text`. Throws UsageError for `command` when the
// text is not a complete number (UTF-8 full-width digits count as digits) or its value is not finite
// ("1e999").
NumberArgument readNumberArgument(std::string_view command, std::string_view name, std::string_view text);

} // namespace cli
