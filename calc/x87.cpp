// The floating-point environment of the calculation and the two elementary functions the formulas need,
// both computed by the x87 unit with its 64-bit significand.
#include "calc/x87.h"
#include "calc/numeric_text.h"
#include "calc/volume.h"

#include <bit>
#include <cmath>

namespace calc {

using detail::asNumber;

void setFloatingPointEnvironment() {
    // x87 control word 0x037F: all six exceptions masked (bits 0-5), precision control 11 = 64-bit
    // significand (bits 8-9), rounding control 00 = to nearest, ties to even (bits 10-11).
    const unsigned short x87Control = 0x037F;
    // MXCSR 0x1F80: all six exceptions masked (bits 7-12), round to nearest, flush-to-zero and
    // denormals-are-zero off. Pending exception flags are cleared first so that nothing traps later.
    const unsigned int sseControl = 0x1F80;
    __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(x87Control));
    __asm__ volatile("ldmxcsr %0" : : "m"(sseControl));
}

double squareRoot(double x) {
    if (std::isnan(x)) {
        return x;
    }
    if (x < 0) {
        return std::bit_cast<double>(detail::kDefaultNaN);
    }
    return asNumber(std::sqrt(static_cast<long double>(x)));
}

double arcTangent(double x) {
    if (std::isnan(x)) {
        return x;
    }
    // The x87 instruction FPATAN computes atan(st1 / st0) with the 64-bit significand; with st0 = 1 it is
    // the arc tangent of x itself, and +-infinity gives +-pi/2.
    long double result;
    __asm__("fpatan" : "=t"(result) : "0"(1.0L), "u"(static_cast<long double>(x)) : "st(1)");
    return asNumber(result);
}

} // namespace calc
