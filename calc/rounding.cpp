// roundToPlaces: scaling by a power of ten, the bias that lifts near-halves, and the half-away-from-zero
// step, each with the x87 64-bit significand.
#include "calc/decimal_to_binary.h"
#include "calc/numeric_text.h"
#include "calc/x87.h"

#include <cmath>

namespace calc {

namespace {

using detail::asNumber;

constexpr double kRoundingBias = 1e-12;
constexpr double kRoundingThreshold = 0.5;

// i + 1 when the fraction of b reaches one half, else i, where i is b truncated toward zero. Both parts
// are exact; an infinite b is its own integer part.
long double roundedIntegerPart(double b) {
    if (std::isinf(b)) {
        return b;
    }
    const double i = std::trunc(b);
    const double f = b - i;
    return f >= kRoundingThreshold ? static_cast<long double>(i) + 1 : i;
}

} // namespace

double roundToPlaces(double x, std::int32_t places) {
    // Zeros, NaNs and infinities come back unchanged; an infinity would otherwise meet an infinite power
    // of ten at |places| >= 309 and turn into NaN.
    if (x == 0 || std::isnan(x) || std::isinf(x)) {
        return x;
    }
    const bool negative = std::signbit(x);
    const double a = std::fabs(x);
    long double r = 0;
    if (places > 0) {
        const double p = detail::powerOfTen(places);
        const double y = asNumber(static_cast<long double>(a) * p);
        const double b = asNumber(static_cast<long double>(y) + kRoundingBias);
        // A scaled value beyond the double range stays infinite; dividing it back by an infinite power
        // of ten (places >= 309) would make it NaN instead.
        r = std::isinf(y) ? y : roundedIntegerPart(b) / p;
    } else if (places == 0) {
        const double b = asNumber(static_cast<long double>(a) + kRoundingBias);
        r = roundedIntegerPart(b);
    } else {
        // Negated in 64 bits: -INT32_MIN does not fit in 32.
        const double p = detail::powerOfTen(-static_cast<std::int64_t>(places));
        const double y = asNumber(static_cast<long double>(a) / p);
        const double b = asNumber(static_cast<long double>(y) + kRoundingBias);
        const long double i = roundedIntegerPart(b);
        // 0 x infinity would be NaN: a power of ten beyond the double range rounds every double to 0.
        r = i == 0 ? 0 : i * p;
    }
    return asNumber(negative ? -r : r);
}

} // namespace calc
