#include "cli/number_text.h"

#include "calc/numeric_text.h"

#include <charconv>
#include <cmath>

namespace cli {

namespace {

constexpr std::int32_t kVolumeDecimalPlaces = 5;
constexpr std::int32_t kFillDecimalPlaces = 2;

std::string toChars(double x, int significantDigits) {
    char digits[40];
    const auto written =
        significantDigits == 0
            ? std::to_chars(digits, digits + sizeof digits, x)
            : std::to_chars(digits, digits + sizeof digits, x, std::chars_format::general, significantDigits);
    return std::string(digits, written.ptr);
}

} // namespace

std::string shortestText(double x) {
    std::string text = toChars(x, 0);
    if (!std::isfinite(x) || calc::textToNumber(text) == x) {
        return text;
    }
    return toChars(x, 17);
}

std::string windowVolumeText(double x) {
    const double rounded = calc::roundToPlaces(x, kVolumeDecimalPlaces);
    return calc::numberToText(std::isinf(rounded) && std::isfinite(x) ? x : rounded);
}

std::string windowFillText(double percent) {
    return calc::numberToText(calc::roundToPlaces(percent, kFillDecimalPlaces));
}

} // namespace cli
