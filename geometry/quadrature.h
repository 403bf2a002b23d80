// Adaptive Gauss-Kronrod quadrature (7 and 15 points) of a smooth function on an interval. Internal to
// corvalen_geometry.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace geometry::detail {

struct Estimate {
    double value = 0;
    double error = 0;
};

// The 15-point Kronrod rule and its embedded 7-point Gauss rule on [a, b], with the error estimate of
// QUADPACK's QK15 (Piessens et al., QUADPACK, 1983): the difference of the two rules, scaled by
// (200 |difference| / resasc)^1.5 where the function is smooth, and never below 50 epsilon times the
// integral of |f|. Nodes and weights as in QUADPACK (abscissae of the Kronrod extension of the
// Gauss-Legendre rule); tests/geometry checks them against the exact integrals of polynomials.
template <class F> Estimate kronrod15(const F& f, double a, double b) {
    static constexpr std::array<double, 8> kNodes{
        0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
        0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
        0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
        0.207784955007898467600689403773245, 0.0};
    static constexpr std::array<double, 8> kKronrodWeights{
        0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
        0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
        0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
        0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
    static constexpr std::array<double, 4> kGaussWeights{
        0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
        0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

    const double centre = (a + b) / 2;
    const double half = (b - a) / 2;
    const double fc = f(centre);
    double gauss = fc * kGaussWeights[3];
    double kronrod = fc * kKronrodWeights[7];
    double absolute = std::fabs(kronrod);
    std::array<double, 7> left{};
    std::array<double, 7> right{};
    for (std::size_t j = 0; j < 7; ++j) {
        const double dx = half * kNodes[j];
        left[j] = f(centre - dx);
        right[j] = f(centre + dx);
        kronrod += kKronrodWeights[j] * (left[j] + right[j]);
        absolute += kKronrodWeights[j] * (std::fabs(left[j]) + std::fabs(right[j]));
        if (j % 2 == 1) {
            gauss += kGaussWeights[j / 2] * (left[j] + right[j]);
        }
    }
    const double mean = kronrod / 2;
    double spread = kKronrodWeights[7] * std::fabs(fc - mean);
    for (std::size_t j = 0; j < 7; ++j) {
        spread += kKronrodWeights[j] * (std::fabs(left[j] - mean) + std::fabs(right[j] - mean));
    }
    const double width = std::fabs(half);
    Estimate estimate{kronrod * half, std::fabs((kronrod - gauss) * half)};
    spread *= width;
    absolute *= width;
    if (spread != 0 && estimate.error != 0) {
        estimate.error = spread * std::min(1.0, std::pow(200 * estimate.error / spread, 1.5));
    }
    constexpr double kEpsilon = 2.220446049250313e-16;
    estimate.error = std::max(50 * kEpsilon * absolute, estimate.error);
    return estimate;
}

// The integral of f over [a, b] to the relative error estimate `tolerance`: the interval with the largest
// error estimate is halved until the estimates add up to at most tolerance times the integral, or until
// there are kMaxPieces pieces. For an integrand of one sign, as here, the relative estimate is that of the
// integral.
template <class F> double integrate(const F& f, double a, double b, double tolerance) {
    constexpr std::size_t kMaxPieces = 200;
    struct Piece {
        double a, b;
        Estimate estimate;
    };
    std::array<Piece, kMaxPieces> pieces;
    std::size_t count = 1;
    pieces[0] = {a, b, kronrod15(f, a, b)};
    double value = pieces[0].estimate.value;
    double error = pieces[0].estimate.error;
    while (error > tolerance * std::fabs(value) && count < kMaxPieces) {
        std::size_t worst = 0;
        for (std::size_t i = 1; i < count; ++i) {
            if (pieces[i].estimate.error > pieces[worst].estimate.error) {
                worst = i;
            }
        }
        const Piece old = pieces[worst];
        const double middle = old.a + (old.b - old.a) / 2;
        pieces[worst] = {old.a, middle, kronrod15(f, old.a, middle)};
        pieces[count] = {middle, old.b, kronrod15(f, middle, old.b)};
        ++count;
        value = 0;
        error = 0;
        for (std::size_t i = 0; i < count; ++i) {
            value += pieces[i].estimate.value;
            error += pieces[i].estimate.error;
        }
    }
    return value;
}

} // namespace geometry::detail
