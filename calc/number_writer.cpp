// numberToText: the text a result box shows, from the exact decimal expansion of the value.
#include "calc/binary_to_decimal.h"
#include "calc/numeric_text.h"
#include "calc/x87.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace calc {

namespace {

std::string specialText(double x) {
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const std::string sign = std::signbit(x) ? "-" : "";
    if (std::isinf(x)) {
        return sign + "1.#INF";
    }
    if (bits == detail::kDefaultNaN) {
        return "-1.#IND";
    }
    const bool quiet = (bits & (std::uint64_t{1} << 51)) != 0;
    return sign + (quiet ? "1.#QNAN" : "1.#SNAN");
}

constexpr std::uint64_t kTenTo12 = 1000000000000;
constexpr std::uint64_t kTenTo13 = 10000000000000;
constexpr std::uint64_t kTenTo16 = 10000000000000000;
constexpr std::uint64_t kTenTo17 = 100000000000000000;

} // namespace

std::string numberToText(double x) {
    if (!std::isfinite(x)) {
        return specialText(x);
    }
    if (x == 0) {
        return "0";
    }

    // Step 1: the exact expansion cut after 18 significant digits, half up into the 17th.
    auto [digits, exponent] = detail::leadingDigits(std::fabs(x));
    std::uint64_t d17 = digits / 10 + (digits % 10 >= 5 ? 1 : 0);
    if (d17 == kTenTo17) {
        d17 = kTenTo16;
        ++exponent;
    }
    // Step 2: those 17 digits, half up from the 14th into the 13th.
    std::uint64_t d13 = d17 / 10000 + ((d17 / 1000) % 10 >= 5 ? 1 : 0);
    if (d13 == kTenTo13) {
        d13 = kTenTo12;
        ++exponent;
    }

    // Step 3: the positional or the exponent form of d1.d2...d13 x 10^exponent.
    const std::string d = std::to_string(d13); // exactly 13 digits
    std::string text = std::signbit(x) ? "-" : "";
    const bool exponentForm = exponent < -4 || exponent >= 13;
    std::string mantissa;
    if (exponentForm) {
        mantissa = d.substr(0, 1) + "." + d.substr(1);
    } else if (exponent >= 0) {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        mantissa = d.substr(0, integerDigits) + "." + d.substr(integerDigits);
    } else {
        mantissa = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + d;
    }
    // Trailing zeros of the fraction go, and the point with them when nothing follows it.
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.back() == '.') {
        mantissa.pop_back();
    }
    text += mantissa;
    if (exponentForm) {
        const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
        text += exponent < 0 ? "e-" : "e+";
        text += std::string(magnitude.size() < 3 ? 3 - magnitude.size() : 0, '0') + magnitude;
    }
    return text;
}

} // namespace calc
