// How the command line writes its numbers: as the window writes its results, or to the last digit.
#pragma once

#include <string>

namespace cli {

enum class Precision {
    window, // volumes rounded to five decimals, fills to two, levels as the window writes numbers
    full,   // every number unrounded, as the shortest text that reads back as the same double
};

// The shortest decimal text that calc::textToNumber reads back as exactly x (std::to_chars' shortest
// form, checked against the reader, whose exact ties go toward zero; 17 significant digits otherwise).
//   0.1 -> "0.1"   1e-7 -> "1e-07"   2.5e+303 -> "2.5e+303"
std::string shortestText(double x);

// A volume as the window shows one: rounded to five decimals and written with calc::numberToText. Where
// the window's rounding overflows although x is finite (from about 1.8e303 m3 up, where five decimals
// are far below the last digit anyway), x itself is written.
std::string windowVolumeText(double x);

// A fill in percent, rounded to two decimals and written as the window writes numbers.
std::string windowFillText(double percent);

} // namespace cli
