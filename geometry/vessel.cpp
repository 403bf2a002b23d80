#include "geometry/vessel.h"

#include "geometry/quadrature.h"

#include <algorithm>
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

// The spherical cap's liquid volume below the centre line. In the sphere's own coordinates (centre on the
// axis a distance g = S - a behind the cylinder's end, x along the axis, y upwards) the liquid part of the
// head is the part of the ball x^2 + y^2 + w^2 <= S^2 with x >= g and y <= -c, c = r - h. Its slice at
// height -y is the segment of a circle of radius sqrt(S^2 - y^2) beyond the chord at x = g, of area
// A = (g^2 + t^2) atan(t / g) - g t with t = sqrt(r^2 - y^2) the half chord in the end plane (because
// S^2 - g^2 = r^2). Integrating A over y from c to r, by parts, gives with m = sqrt(r^2 - c^2) =
// sqrt(h (2r - h))
//   V = (2 S^3 atan2(S m, g c) - c (3 S^2 - c^2) atan2(m, g) - g (3 S^2 - g^2) atan2(m, c) + 2 g c m) / 3,
// symmetric in g and c as the part of a ball beyond two perpendicular planes must be (tools/
// geometry_reference.py --cap checks it against the integral). Its terms are larger than V, often much:
// near the bottom V vanishes like m^5 while they vanish like m, and for a shallow cap (g >> r) they are of
// order S r^2 while V is of order a r^2. So it is used as it stands only near the centre line of a cap
// that is not shallow (the terms are within a factor 1000 of V there), and elsewhere:
// - low levels, while s^2 = (m / r)^2 and (m / g)^2 are both at most 1/2: a series. A = sum over k of
//   G_k t^(2k+3) / g^(2k+1) with G_k = (-1)^k 2 / ((2k+1)(2k+3)) (the series of (1 + x^2) atan x - x), and
//   with y = r cos w the integral of (r sin w)^n for w from 0 to phi is, in s = sin phi, the sum over j of
//   C_j r^n s^(n+2j+1) / (n+2j+1), C_j = (2j)! / (4^j j!^2) (the binomial series of 1 / sqrt(1 - s^2)).
//   Together V = r^3 s^5 sum over p of d_p s^(2p), d_p = sum over k <= p of G_k (r/g)^(2k+1) C_(p-k) /
//   (2p+5). The terms fall geometrically, like the larger of s^2 and (m/g)^2, from the first: 64 of them
//   reach below 1e-18 of the sum, without cancellation.
// - shallow caps (g >= 1.5 r) from there to the centre line: half the head less the integral of A from 0 to
//   c, which is r^3 sum over j of e_j u^(2j+1) in u = cos phi = c / r, e_j = (-1)^j / (2j+1) sum over k of
//   G_k (r/g)^(2k+1) binom(k + 3/2, j) (from the binomial series of (1 - u^2)^(k+3/2)); u^2 <= 1/2 there.
// - deep caps (g < r) between the low levels and s^2 = 1/2: the closed form rearranged so that
//   its large parts cancel algebraically (sphericalVolumeBelowCentre); what remains cancels by at most a
//   factor 100.
// The coefficients d_p and e_j depend on r / g only and are computed once per vessel.
constexpr double kCapSeriesLimit = 0.5;
constexpr int kCapShallowTerms = 50; // k in e_j: (r/g)^100 < 3e-18 of the first term

void makeCapSeries(HeadShape& shape, double r) {
    const double g = shape.sphereGap;
    if (!(g > 0)) {
        return; // the hemisphere: an exact polynomial instead
    }
    const double q = r / g;
    const auto G = [](int k) { return (k % 2 == 0 ? 2.0 : -2.0) / ((2 * k + 1) * (2 * k + 3)); };
    constexpr int kCapTerms = HeadShape::kCapTerms;
    std::array<double, kCapTerms> C{};
    C[0] = 1;
    for (int j = 1; j < kCapTerms; ++j) {
        C[static_cast<std::size_t>(j)] = C[static_cast<std::size_t>(j - 1)] * (2 * j - 1) / (2 * j);
    }
    // For a deep cap (q > 1) the d_p grow like q^(2p); they are kept as d_p / q^(2p), the series then
    // being one in (m / g)^2 = s^2 q^2, so that they stay finite however small g is.
    const double scale = std::max(1.0, q * q);
    std::array<double, kCapTerms> inner{}; // (q^2 / scale)^k
    std::array<double, kCapTerms> outer{}; // scale^-j
    inner[0] = 1;
    outer[0] = 1;
    for (std::size_t k = 1; k < inner.size(); ++k) {
        inner[k] = inner[k - 1] * (q * q / scale);
        outer[k] = outer[k - 1] / scale;
    }
    for (int p = 0; p < kCapTerms; ++p) {
        double sum = 0;
        for (int k = 0; k <= p; ++k) {
            const auto j = static_cast<std::size_t>(p - k);
            sum += G(k) * inner[static_cast<std::size_t>(k)] * C[j] * outer[j];
        }
        shape.capSeries[static_cast<std::size_t>(p)] = q * sum / (2 * p + 5);
    }
    shape.capSeriesScale = scale;
    shape.capShallow = 2 * g >= 3 * r;
    if (!shape.capShallow) {
        return;
    }
    std::array<double, kCapTerms> sums{};
    double power = q;
    for (int k = 0; k < kCapShallowTerms; ++k) {
        double binomial = 1; // binom(k + 3/2, j)
        for (int j = 0; j < kCapTerms; ++j) {
            sums[static_cast<std::size_t>(j)] += G(k) * power * binomial;
            binomial *= (k + 1.5 - j) / (j + 1);
        }
        power *= q * q;
    }
    for (int j = 0; j < kCapTerms; ++j) {
        const double sum = sums[static_cast<std::size_t>(j)];
        shape.capMiddleSeries[static_cast<std::size_t>(j)] = (j % 2 == 0 ? sum : -sum) / (2 * j + 1);
    }
}

// (x - atan x) / x^3 for x >= 0, without the cancellation of the difference for small x: there its series
// 1/3 - x^2/5 + x^4/7 - ..., of which 28 terms reach below 1e-18 for x <= 1/2.
double atanRemainder(double x) {
    const double x2 = x * x;
    if (x > 0.5) {
        return (x - std::atan(x)) / (x2 * x);
    }
    double sum = 0;
    for (int k = 27; k >= 0; --k) {
        sum = sum * x2 + (k % 2 == 0 ? 1.0 : -1.0) / (2 * k + 3);
    }
    return sum;
}

// The cap's liquid volume for 0 <= h <= r.
double sphericalVolumeBelowCentre(const HeadShape& head, double r, double h) {
    const double g = head.sphereGap;
    if (g == 0) {
        return ellipsoidalVolume(r, r, h); // the hemisphere
    }
    const double m2 = h * (2 * r - h);
    const double s2 = m2 / (r * r);
    if (s2 <= kCapSeriesLimit && m2 <= kCapSeriesLimit * g * g) {
        const double s = std::sqrt(s2);
        return r * r * r * s2 * s2 * s * polynomial(head.capSeries, s2 * head.capSeriesScale);
    }
    const double c = r - h;
    const double u = c / r;
    if (head.capShallow && u * u <= kCapSeriesLimit) {
        return head.volume / 2 - r * r * r * u * polynomial(head.capMiddleSeries, u * u);
    }
    const double S = head.sphere;
    const double m = std::sqrt(m2);
    if (s2 > kCapSeriesLimit) {
        // Near the centre line of a cap that is not shallow the closed form's terms are within a factor
        // 1000 of the volume.
        return (2 * S * S * S * std::atan2(S * m, g * c) - c * (3 * S * S - c * c) * std::atan2(m, g) -
                g * (3 * S * S - g * g) * std::atan2(m, c) + 2 * g * c * m) /
               3;
    }
    // A deep cap (g < r) low down, where m > 0.7 g: the closed form rearranged. With d = S - c, written
    // without cancellation as (g^2 + m^2) / (S + c), the first two terms are d^2 (2S + c) atan2(m, g) +
    // 2 S^3 atan(x) with x = m g d / (g^2 c + S m^2) (the difference of atan2(S m, g c) and atan2(m, g)).
    // With atan x = x - x^3 T(x) for this x and for y = m / c, the parts linear in x and y add up to
    // -g m d P / (c (g^2 c + S m^2)), where P = 3 c^3 d + c^2 (2 d^2 + 3 m^2) + 5 c d m^2 + 2 d^2 m^2 + m^4
    // has no negative term; what remains cancels by at most a factor 100 here.
    const double d = (g * g + m2) / (S + c);
    const double P =
        3 * c * c * c * d + c * c * (2 * d * d + 3 * m2) + 5 * c * d * m2 + 2 * d * d * m2 + m2 * m2;
    const double denominator = g * g * c + S * m2;
    const double x = m * g * d / denominator;
    const double y = m / c;
    return (d * d * (2 * S + c) * std::atan2(m, g) - g * m * d * P / (c * denominator) -
            2 * S * S * S * x * x * x * atanRemainder(x) +
            g * (3 * S * S - g * g) * y * y * y * atanRemainder(y)) /
           3;
}

// One smooth piece [p, p + w] of the polar integral V = integral of 2 rho z(rho) acos(c / rho) d rho, in
// the variable u in [0, 1] with rho = p + w u^2 (3 - 2u): the map's derivative 6 w u (1 - u) vanishes at
// both ends like the square roots it meets there, so the integrand in u is smooth. The distances from
// rho to c, to the piece's right end and to r come from the map itself, free of cancellation.
enum class Depth { crown, knuckle };

struct Piece {
    Depth depth;
    double start;     // p
    double width;     // w
    double fromLevel; // p - c
    double endToRim;  // r - (p + w)
};

double depthAt(const HeadShape& head, Depth depth, double rho, double toEnd, double toRim) {
    switch (depth) {
    case Depth::crown:
        return head.jointDepth +
               toEnd * (head.joint + rho) /
                   (std::sqrt((head.sphereRim + toEnd) * (head.sphere + rho)) + head.crownRoot);
    case Depth::knuckle:
        return std::sqrt(toRim * (2 * head.knuckle - toRim));
    }
    return 0;
}

double pieceVolume(const HeadShape& head, double c, const Piece& piece) {
    const auto integrand = [&](double u) {
        const double v = 1 - u;
        const double fromStart = piece.width * u * u * (3 - 2 * u);
        const double toEnd = piece.width * v * v * (1 + 2 * u);
        const double rho = piece.start + fromStart;
        const double toRim = piece.endToRim + toEnd;
        const double fromLevel = piece.fromLevel + fromStart;
        const double angle = std::atan2(std::sqrt(fromLevel * (rho + c)), c);
        const double z = depthAt(head, piece.depth, rho, toEnd, toRim);
        return 2 * rho * z * angle * 6 * piece.width * u * v;
    };
    return detail::integrate(integrand, 0.0, 1.0, kQuadratureTolerance);
}

// The liquid volume of a torispherical head for 0 <= h <= r: the polar integral from c = r - h to r, split
// where the crown meets the knuckle.
double polarVolumeBelowCentre(const HeadShape& head, double r, double h) {
    const double c = r - h;
    // The knuckle from the joint (or from c, when the liquid stays below it) to the rim.
    if (h <= head.jointGap) {
        return pieceVolume(head, c, {Depth::knuckle, c, h, 0, 0});
    }
    const double toJoint = h - head.jointGap; // joint - c
    return pieceVolume(head, c, {Depth::crown, c, toJoint, 0, head.jointGap}) +
           pieceVolume(head, c, {Depth::knuckle, head.joint, head.jointGap, toJoint, 0});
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
        shape.volume = kPi * a * (3 * r * r + a * a) / 6;
        makeCapSeries(shape, r);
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
        return h <= r ? sphericalVolumeBelowCentre(head, r, h)
                      : head.volume - sphericalVolumeBelowCentre(head, r, 2 * r - h);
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
