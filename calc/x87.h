// What the numeric core's x87 code shares: the store of a 64-bit-significand intermediate as a double,
// and the default NaN that an invalid operation gives. Internal to corvalen_calc.
#pragma once

#include <cstdint>

namespace calc::detail {

// The steps of the formulas and of the rounding compute with the x87 64-bit significand; a step's result
// is stored as a double. This is that store.
inline double asNumber(long double v) {
    return static_cast<double>(v);
}

// The default NaN: sign and quiet bit set, every other fraction bit clear.
inline constexpr std::uint64_t kDefaultNaN = 0xFFF8000000000000;

} // namespace calc::detail
