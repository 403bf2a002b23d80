#include "geometry/vessel.h"

#include "geometry/quadrature.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace geometry {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kQuadratureTolerance = 4e-14;

// The series of (2 phi - sin 2 phi) / 2 = sum over m >= 1 of (-1)^(m+1) 2^(2m) phi^(2m+1) / (2m+1)!, in
// powers of phi^2 after the factor phi^3: used below phi = 0.5, where its first term dominates.
constexpr double kSegmentSeriesLimit = 0.5;

// The Taylor series of phi - 2 sin phi cos phi + cos^3 phi artanh(sin phi) at 0: coefficients of phi^5,
// phi^7, ..., phi^41 (from tools/geometry_reference.py --series, 25 digits). Converges for |phi| < pi/2;
// used below phi = 0.6, where 18 terms reach below 1e-20 of the sum.
constexpr double kConeSeriesLimit = 0.6;
constexpr std::array<double, 19> kConeSeries{
    0.4,
    -0.1333333333333333333333333,
    0.01904761904761904761904762,
    -0.001693121693121693121693122,
    0.00009274675941342608009274676,
    -0.000005609910371815133719895625,
    -0.0000001851729209338919889806911,
    -8.794946029098949526379758e-8,
    -2.254039713077909253065475e-8,
    -6.302058956069937271443806e-9,
    -1.809621194335668293569091e-9,
    -5.336075441846706834094918e-10,
    -1.609602733656823333533866e-10,
    -4.952372398737467468392421e-11,
    -1.550444732832523861989158e-11,
    -4.929166917143964639456043e-12,
    -1.588657998728338889212435e-12,
    -5.183279690464670627640533e-13,
    -1.709877466018238794775948e-13,
};

// The guppy head's bracket 3 phi - sin phi (2 + 3 cos phi - 2 cos^2 phi) equals
// 3 phi - (3/2) sin phi - (3/2) sin 2 phi + (1/2) sin 3 phi, whose Taylor coefficients of phi^(2m+1) are
// (-1)^m (3^(2m+1) - 3 - 3 2^(2m+1)) / (2 (2m+1)!); those of phi and phi^3 are 0. An entire series; used
// below phi = 0.9, where the terms up to phi^41 reach below 1e-20 of the sum.
constexpr double kGuppySeriesLimit = 0.9;
constexpr std::array<double, 19> guppySeries() {
    std::array<double, 19> coefficients{};
    for (int m = 2; m < 21; ++m) {
        double three = 1;
        double two = 1;
        double factorial = 1;
        for (int i = 1; i <= 2 * m + 1; ++i) {
            three *= 3;
            two *= 2;
            factorial *= i;
        }
        const double sign = m % 2 == 0 ? 1 : -1;
        coefficients[static_cast<std::size_t>(m - 2)] = sign * (three - 3 - 3 * two) / (2 * factorial);
    }
    return coefficients;
}
constexpr std::array<double, 19> kGuppySeries = guppySeries();

// sum of coefficients[i] x^i, by Horner's rule.
template <std::size_t N> double polynomial(const std::array<double, N>& coefficients, double x) {
    double sum = 0;
    for (std::size_t i = N; i-- > 0;) {
        sum = sum * x + coefficients[i];
    }
    return sum;
}

// The angle phi in [0, pi] of the liquid surface at level h seen from the axis, measured from the bottom:
// cos phi = (r - h) / r. From atan2, accurate at every level.
double surfaceAngle(double r, double h) {
    return std::atan2(std::sqrt(h * (2 * r - h)), r - h);
}

double ellipsoidalVolume(double r, double a, double h) {
    return kPi * a * h * h * (3 * r - h) / (6 * r);
}

// The cone's liquid volume for 0 <= h <= r.
double conicalVolumeBelowCentre(double r, double a, double h) {
    const double phi = surfaceAngle(r, h);
    double bracket;
    if (phi < kConeSeriesLimit) {
        const double phi2 = phi * phi;
        bracket = phi2 * phi2 * phi * polynomial(kConeSeries, phi2);
    } else {
        const double s = std::sqrt(h * (2 * r - h)) / r;
        const double c = (r - h) / r;
        bracket = phi - 2 * s * c + c * c * c * std::asinh(s / c);
    }
    return a * r * r * bracket / 3;
}

double guppyVolume(double r, double a, double h) {
    const double phi = surfaceAngle(r, h);
    double bracket;
    if (phi < kGuppySeriesLimit) {
        const double phi2 = phi * phi;
        bracket = phi2 * phi2 * phi * polynomial(kGuppySeries, phi2);
    } else {
        const double s = std::sqrt(h * (2 * r - h)) / r;
        const double c = (r - h) / r;
        bracket = 3 * phi - s * (2 + 3 * c - 2 * c * c);
    }
    return a * r * r * bracket / 9;
}

// One smooth piece [p, p + w] of the polar integral V = integral of 2 rho z(rho) acos(c / rho) d rho, in
// the variable u in [0, 1] with rho = p + w u^2 (3 - 2u): the map's derivative 6 w u (1 - u) vanishes at
// both ends like the square roots it meets there, so the integrand in u is smooth. The distances from
// rho to c, to the piece's right end and to r come from the map itself, free of cancellation.
enum class Depth { cap, crown, knuckle };

struct Piece {
    Depth depth;
    double start;     // p
    double width;     // w
    double fromLevel; // p - c
    double endToRim;  // r - (p + w)
};

double depthAt(const HeadShape& head, double r, Depth depth, double rho, double toEnd, double toRim) {
    switch (depth) {
    case Depth::cap:
        // sqrt(S^2 - rho^2) - sqrt(S^2 - r^2), with sqrt(S^2 - r^2) = S - a, as a quotient; S - rho as
        // (S - r) + (r - rho).
        return toRim * (r + rho) /
               (std::sqrt((head.sphereRim + toRim) * (head.sphere + rho)) + head.sphereGap);
    case Depth::crown:
        return head.jointDepth +
               toEnd * (head.joint + rho) /
                   (std::sqrt((head.sphereRim + toEnd) * (head.sphere + rho)) + head.crownRoot);
    case Depth::knuckle:
        return std::sqrt(toRim * (2 * head.knuckle - toRim));
    }
    return 0;
}

double pieceVolume(const HeadShape& head, double r, double c, const Piece& piece) {
    const auto integrand = [&](double u) {
        const double v = 1 - u;
        const double fromStart = piece.width * u * u * (3 - 2 * u);
        const double toEnd = piece.width * v * v * (1 + 2 * u);
        const double rho = piece.start + fromStart;
        const double toRim = piece.endToRim + toEnd;
        const double fromLevel = piece.fromLevel + fromStart;
        const double angle = std::atan2(std::sqrt(fromLevel * (rho + c)), c);
        const double z = depthAt(head, r, piece.depth, rho, toEnd, toRim);
        return 2 * rho * z * angle * 6 * piece.width * u * v;
    };
    return detail::integrate(integrand, 0.0, 1.0, kQuadratureTolerance);
}

// The liquid volume of a spherical or torispherical head for 0 <= h <= r: the polar integral from c = r - h
// to r, split where the crown meets the knuckle.
double polarVolumeBelowCentre(const HeadShape& head, double r, double h) {
    const double c = r - h;
    if (head.type == HeadType::spherical) {
        return pieceVolume(head, r, c, {Depth::cap, c, h, 0, 0});
    }
    // Torispherical: the knuckle from the joint (or from c, when the liquid stays below it) to the rim.
    if (h <= head.jointGap) {
        return pieceVolume(head, r, c, {Depth::knuckle, c, h, 0, 0});
    }
    const double toJoint = h - head.jointGap; // joint - c
    return pieceVolume(head, r, c, {Depth::crown, c, toJoint, 0, head.jointGap}) +
           pieceVolume(head, r, c, {Depth::knuckle, head.joint, head.jointGap, toJoint, 0});
}

HeadShape makeShape(const Head& head, double r) {
    HeadShape shape;
    shape.type = head.type;
    switch (head.type) {
    case HeadType::flat:
        break;
    case HeadType::hemispherical:
        shape.depth = r;
        shape.volume = 2 * kPi * r * r * r / 3;
        break;
    case HeadType::ellipsoidal:
        shape.depth = head.depth;
        shape.volume = 2 * kPi * r * r * head.depth / 3;
        break;
    case HeadType::conical:
    case HeadType::guppy:
        shape.depth = head.depth;
        shape.volume = kPi * r * r * head.depth / 3;
        break;
    case HeadType::spherical: {
        const double a = head.depth;
        shape.depth = a;
        shape.sphere = (r * r + a * a) / (2 * a);
        shape.sphereGap = (r - a) * (r + a) / (2 * a);
        shape.sphereRim = (r - a) * (r - a) / (2 * a);
        shape.volume = kPi * a * (3 * r * r + a * a) / 6;
        break;
    }
    case HeadType::torispherical: {
        const double S = head.crown * 2 * r;
        const double k = head.knuckle * 2 * r;
        // The crown's centre lies on the axis a distance t behind the cylinder's end, the knuckle's centre
        // at radius r - k in the end plane; the circles touch where the line through both centres meets
        // them, S - k from the crown's centre to the knuckle's:
        //   t = sqrt((S - k)^2 - (r - k)^2) = sqrt((S - r)(S + r - 2k)),
        //   joint radius = (r - k) S / (S - k), depth there = t k / (S - k), depth a = S - t.
        const double t = std::sqrt((S - r) * (S + r - 2 * k));
        shape.sphere = S;
        shape.knuckle = k;
        shape.depth = S - t;
        shape.joint = (r - k) * S / (S - k);
        shape.jointGap = k * (S - r) / (S - k);
        shape.jointDepth = t * k / (S - k);
        shape.crownRoot = t * S / (S - k);
        shape.sphereRim = S * (S - r) / (S - k);
        // The whole head: twice the volume below the centre line.
        shape.volume = 2 * polarVolumeBelowCentre(shape, r, r);
        break;
    }
    }
    return shape;
}

double headVolumeAt(const HeadShape& head, double r, double h) {
    switch (head.type) {
    case HeadType::flat:
        return 0;
    case HeadType::ellipsoidal:
    case HeadType::hemispherical:
        return ellipsoidalVolume(r, head.depth, h);
    case HeadType::guppy:
        return guppyVolume(r, head.depth, h);
    case HeadType::conical:
        // Symmetric about the centre line: above it, the whole head less the empty part above the liquid.
        if (h == r) {
            return head.volume / 2;
        }
        return h < r ? conicalVolumeBelowCentre(r, head.depth, h)
                     : head.volume - conicalVolumeBelowCentre(r, head.depth, 2 * r - h);
    case HeadType::spherical:
    case HeadType::torispherical:
        return h <= r ? polarVolumeBelowCentre(head, r, h)
                      : head.volume - polarVolumeBelowCentre(head, r, 2 * r - h);
    }
    return 0;
}

std::string notFinite(const char* what) {
    return std::string(what) + " must be a finite number";
}

} // namespace

const char* headTypeName(HeadType type) {
    switch (type) {
    case HeadType::flat:
        return "flat";
    case HeadType::ellipsoidal:
        return "ellipsoidal";
    case HeadType::hemispherical:
        return "hemispherical";
    case HeadType::spherical:
        return "spherical";
    case HeadType::conical:
        return "conical";
    case HeadType::guppy:
        return "guppy";
    case HeadType::torispherical:
        return "torispherical";
    }
    return "";
}

std::string headProblem(const Head& head, double r) {
    const std::string name = headTypeName(head.type);
    switch (head.type) {
    case HeadType::flat:
    case HeadType::hemispherical:
        return "";
    case HeadType::ellipsoidal:
    case HeadType::conical:
    case HeadType::guppy:
    case HeadType::spherical:
        if (!std::isfinite(head.depth)) {
            return notFinite(("the depth of a " + name + " head").c_str());
        }
        if (!(head.depth > 0)) {
            return "the depth of a " + name + " head must be greater than 0";
        }
        if (head.type == HeadType::spherical && head.depth > r) {
            return "the depth of a spherical head must not exceed r";
        }
        return "";
    case HeadType::torispherical:
        if (!(head.crown >= 0.5 && std::isfinite(head.crown))) {
            return "the crown radius of a torispherical head must be at least 0.5 D";
        }
        if (!(head.knuckle > 0 && head.knuckle <= 0.5)) {
            return "the knuckle radius of a torispherical head must lie above 0 and at most 0.5 D";
        }
        return "";
    }
    return "";
}

HorizontalVessel::HorizontalVessel(double r, double L, const Head& first, const Head& second) : r_(r), L_(L) {
    if (!(r > 0 && std::isfinite(r))) {
        throw std::invalid_argument("r must be greater than 0 and finite");
    }
    if (!(L >= 0 && std::isfinite(L))) {
        throw std::invalid_argument("L must not be negative and must be finite");
    }
    const Head* heads[2] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
        if (const std::string problem = headProblem(*heads[i], r); !problem.empty()) {
            throw std::invalid_argument(problem);
        }
        heads_[i] = makeShape(*heads[i], r);
    }
    sameHeads_ = first.type == second.type && first.depth == second.depth && first.crown == second.crown &&
                 first.knuckle == second.knuckle;
    total_ = kPi * r * r * L + heads_[0].volume + heads_[1].volume;
}

double HorizontalVessel::segmentArea(double h) const {
    const double r = r_;
    if (!(h > 0)) {
        return std::isnan(h) ? h : 0;
    }
    if (h >= 2 * r) {
        return kPi * r * r;
    }
    const double phi = surfaceAngle(r, h);
    if (phi < kSegmentSeriesLimit) {
        // (2 phi - sin 2 phi) / 2 = phi^3 (2/3 - (2/15) phi^2 + (4/315) phi^4 - ...), term by term:
        // t_m = t_(m-1) (-4 phi^2) / ((2m)(2m+1)) from t_1 = (2 phi)^3 / 6, halved.
        const double x = 2 * phi;
        double term = x * x * x / 6;
        double sum = term;
        for (int m = 2; m <= 12; ++m) {
            term *= -x * x / ((2 * m) * (2 * m + 1));
            sum += term;
        }
        return r * r * sum / 2;
    }
    return r * r * phi - (r - h) * std::sqrt(h * (2 * r - h));
}

double HorizontalVessel::headLiquidVolume(int which, double h) const {
    const double r = r_;
    if (!(h > 0)) {
        return std::isnan(h) ? h : 0;
    }
    const HeadShape& shape = head(which);
    if (h >= 2 * r) {
        return shape.volume;
    }
    return headVolumeAt(shape, r, h);
}

double HorizontalVessel::liquidVolume(double h) const {
    if (std::isnan(h)) {
        return h;
    }
    if (!(h > 0)) {
        return 0;
    }
    if (h >= 2 * r_) {
        return total_;
    }
    // Two heads of one shape, the usual vessel, hold the same: computed once.
    const double first = headLiquidVolume(0, h);
    const double second = sameHeads_ ? first : headLiquidVolume(1, h);
    return L_ * segmentArea(h) + first + second;
}

double HorizontalVessel::levelAtVolume(double volume) const {
    if (std::isnan(volume)) {
        return volume;
    }
    const double top = 2 * r_;
    if (!(volume > 0)) {
        return 0;
    }
    if (volume >= total_) {
        return top;
    }
    // Regula falsi with the Illinois modification on f(h) = liquidVolume(h) - volume, f(low) < 0 <= f(high);
    // every third step, or when a step would not fall strictly inside, halves the bracket instead, so
    // that it shrinks at least geometrically. Ends when no double lies between low and high.
    double low = 0;
    double high = top;
    double fLow = -volume;
    double fHigh = total_ - volume;
    int retained = 0; // which end stayed last time: -1 low, +1 high
    for (int step = 0; step < 2000; ++step) {
        if (std::nextafter(low, top) >= high) {
            break;
        }
        double h = low - fLow * (high - low) / (fHigh - fLow);
        if (step % 3 == 2 || !(h > low && h < high)) {
            h = low + (high - low) / 2;
            if (!(h > low && h < high)) {
                break;
            }
        }
        const double f = liquidVolume(h) - volume;
        if (f < 0) {
            low = h;
            fLow = f;
            if (retained == 1) {
                fHigh /= 2;
            }
            retained = 1;
        } else {
            high = h;
            fHigh = f;
            if (retained == -1) {
                fLow /= 2;
            }
            retained = -1;
        }
    }
    return volume - liquidVolume(low) <= liquidVolume(high) - volume ? low : high;
}

} // namespace geometry
