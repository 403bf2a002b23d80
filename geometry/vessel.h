// The physical geometry of a horizontal cylindrical vessel: a cylinder of inner radius r and length L,
// closed at each end by a head of its own type. Volumes of the whole vessel and of the liquid at a level,
// and the level at which the liquid has a given volume. Plain C++ and the standard library.
//
// Coordinates: the level h is measured from the bottom of the shell, 0 <= h <= 2r; a head's depth is its
// inner depth beyond the end of the cylinder (without a straight flange, which counts as cylinder).
//
// The heads, each a solid closing one end (R = r, D = 2r):
//
//   flat            no volume.
//   ellipsoidal a   half of an ellipsoid of revolution with semi-axes R, R and a, any a > 0 (a = R/2 is the
//                   2:1 head, a = R the hemisphere, a > R a prolate head). Full volume (2/3) pi R^2 a.
//   hemispherical   half a sphere of radius R: ellipsoidal with a = R.
//   spherical a     a cap of a sphere of radius S = (R^2 + a^2) / (2a), 0 < a <= R, that meets the
//                   cylinder's rim at an edge. Full volume pi a (3 R^2 + a^2) / 6.
//   conical a       a right circular cone of height a > 0 on the cylinder's end. Full volume pi R^2 a / 3.
//   guppy a         the oblique cone whose cross-section at distance t from the cylinder's end is a circle
//                   of radius R (1 - t/a) touching the top of the shell, so that its apex lies at the top, a
//                   distance a > 0 out (D. Jones, "Calculating Tank Volume", the "guppy head").
//                   Full volume pi R^2 a / 3.
//   torispherical f k   a crown, part of a sphere of radius f D, joined tangentially through a knuckle, part
//                   of a torus of tube radius k D, to the cylinder; 1/2 <= f, 0 < k <= 1/2. Its depth is
//                   a = f D - sqrt((f D - k D)^2 - (R - k D)^2). Shorthands for standard heads:
//                     ASME flanged and dished (F&D)      f = 1,   k = 0.06
//                     DIN 28011 (Kloepper)               f = 1,   k = 0.1
//                     DIN 28013 (Korbbogen)              f = 0.8, k = 0.154
//                   For the heads of GB/T 25198 see the command line (corvalen-calc --help): its 2:1
//                   elliptical head EHA is ellipsoidal with a = D/4 and its HHA hemispherical.
//
// How each volume is computed, so that it is within 1e-12 of the exact value relative to itself at every
// level, the lowest included (tests/geometry checks this against a 50-digit reference):
//
// - The cylinder's liquid cross-section, the circular segment of height h, is R^2 (phi - sin phi cos phi)
//   with phi = atan2(sqrt(h (2R - h)), R - h); below phi = 0.5, where the difference cancels, it is summed
//   as the series of (2 phi - sin 2 phi) / 2, which has no cancellation.
// - ellipsoidal: pi a h^2 (3R - h) / (6R), exact in form at every level (the hemisphere's sphere-segment
//   volume scaled by a / R).
// - conical: (a R^2 / 3) (phi - 2 sin phi cos phi + cos^3 phi artanh(sin phi)), from integrating the cone's
//   depth over the liquid's part of the end disc in polar coordinates; below phi = 0.6 its Taylor series
//   (odd powers from phi^5, coefficients from tools/geometry_reference.py) instead. Above h = R by
//   symmetry, as full minus the volume at 2R - h.
// - guppy: (a R^2 / 9) (3 phi - sin phi (2 + 3 cos phi - 2 cos^2 phi)), the axial integral of the tilted
//   circles' segments; below phi = 0.9 its Taylor series, whose terms are those of
//   3 phi - (3/2) sin phi - (3/2) sin 2 phi + (1/2) sin 3 phi.
// - spherical: elementary. In the sphere's coordinates, with g = S - a the distance of its centre behind
//   the cylinder's end, c = r - h and m = sqrt(h (2r - h)) (h <= r), the liquid is the part of the ball
//   beyond the planes x = g and y = c; integrating its slices (circular segments of area
//   (g^2 + t^2) atan(t / g) - g t, t the half chord in the end plane) over the height, by parts, gives
//     V = (2 S^3 atan2(S m, g c) - c (3 S^2 - c^2) atan2(m, g) - g (3 S^2 - g^2) atan2(m, c) + 2 g c m) / 3.
//   Derived here; D. Jones, "Calculating Tank Volume", likewise gives the cap's partial volume in square
//   roots and arctangents. The terms cancel near the bottom (V ~ m^5, each term ~ m) and for shallow
//   caps (terms ~ S r^2, V ~ a r^2), so the form is used as it stands only near the centre line of a cap
//   with g < 1.5 r; low levels use its series in s^2 = (m / r)^2 and (m / g)^2 (both at most 1/2), shallow
//   caps (g >= 1.5 r) a series in (c / r)^2 near the centre line, and deep caps (g < r) between the
//   two a rearrangement whose large parts cancel algebraically. The derivation and the series are
//   written out in vessel.cpp; tools/geometry_reference.py --cap checks the form against the integral.
//   Above h = r by symmetry. The hemisphere (g = 0) is the ellipsoidal head's polynomial.
// - torispherical: no elementary closed form at a partial level (a torus cut by a plane).
//   The volume below the liquid surface y = -c (c = R - h, h <= R) is the integral over the end disc in
//   polar coordinates, V = integral from c to R of 2 rho z(rho) acos(c / rho) d rho, where z(rho) is the
//   head's depth at radius rho. Each smooth piece (the crown, the knuckle) is mapped by
//   rho = p + w sin^2 theta, which removes the square-root behaviour at both ends (acos(c / rho) at rho =
//   c, the knuckle's tangent at rho = R), and integrated by adaptive Gauss-Kronrod (7 and 15 points) to a
//   relative error estimate of 1e-15. The depth and the angle are written without cancellation (acos as
//   atan2 of sqrt((rho - c)(rho + c)) and c; differences of square roots as quotients). Above h = R by
//   symmetry.
//
// Level from volume: a bracketed root finder (regula falsi with the Illinois modification, falling back
// to bisection) on liquidVolume down to two neighbouring doubles.
#pragma once

#include <array>
#include <string>

namespace geometry {

enum class HeadType { flat, ellipsoidal, hemispherical, spherical, conical, guppy, torispherical };

// The shape of one head, as the user gives it: a type with its depth or its crown and knuckle factors.
struct Head {
    HeadType type = HeadType::flat;
    double depth = 0;   // ellipsoidal, spherical, conical, guppy: the inner depth a, m
    double crown = 0;   // torispherical: crown radius / D
    double knuckle = 0; // torispherical: knuckle radius / D

    static constexpr Head flat() { return {HeadType::flat}; }
    static constexpr Head ellipsoidal(double depth) { return {HeadType::ellipsoidal, depth}; }
    static constexpr Head hemispherical() { return {HeadType::hemispherical}; }
    static constexpr Head spherical(double depth) { return {HeadType::spherical, depth}; }
    static constexpr Head conical(double depth) { return {HeadType::conical, depth}; }
    static constexpr Head guppy(double depth) { return {HeadType::guppy, depth}; }
    static constexpr Head torispherical(double crown, double knuckle) {
        return {HeadType::torispherical, 0, crown, knuckle};
    }
};

// The head's name as the command line writes it: "ellipsoidal", "torispherical", ...
const char* headTypeName(HeadType type);

// Why a vessel cannot be built from its dimensions, or "" when it can, for a cylinder of radius r:
//   r > 0 and finite; L >= 0 and finite; depths finite, > 0, and <= r for a spherical cap;
//   torispherical 1/2 <= crown (finite) and 0 < knuckle <= 1/2.
// The message names the quantity: "the depth of a spherical head must not exceed r".
std::string headProblem(const Head& head, double r);

// A head's dimensions derived from its type and the cylinder's radius, computed once per vessel.
struct HeadShape {
    HeadType type = HeadType::flat;
    double depth = 0;      // a, m
    double volume = 0;     // the whole head, m3
    double sphere = 0;     // spherical: the sphere's radius S; torispherical: the crown's radius f D
    double sphereGap = 0;  // spherical: S - a, the sphere's centre behind the cylinder's end
    double sphereRim = 0;  // torispherical: S - the joint's radius
    double knuckle = 0;    // torispherical: the knuckle's radius k D
    double joint = 0;      // torispherical: the radius at which crown and knuckle meet
    double jointGap = 0;   // torispherical: r - joint
    double jointDepth = 0; // torispherical: the head's depth at the joint
    double crownRoot = 0;  // torispherical: sqrt(S^2 - joint^2)
    // spherical: the coefficients of the cap's series at low levels and, for a shallow cap, near the centre
    // line (see "How each volume is computed" above).
    static constexpr int kCapTerms = 64;
    std::array<double, kCapTerms> capSeries{};
    std::array<double, kCapTerms> capMiddleSeries{};
    double capSeriesScale = 1; // max(1, (r / g)^2): capSeries is a series in s^2 times this
    bool capShallow = false;   // g >= 1.5 r: capMiddleSeries holds coefficients
};

class HorizontalVessel {
public:
    // Throws std::invalid_argument with the message of headProblem, or of r or L, when the dimensions do not
    // describe a vessel. A vessel whose volume overflows is allowed; its volumes are then infinite.
    HorizontalVessel(double r, double L, const Head& first, const Head& second);

    double radius() const { return r_; }
    double length() const { return L_; }

    // One head's derived dimensions: which = 0 for the first head, 1 for the second.
    const HeadShape& head(int which) const { return heads_[which == 0 ? 0 : 1]; }

    // The volume of the whole vessel, m3: pi r^2 L and both heads.
    double totalVolume() const { return total_; }

    // The volume of the liquid at level h, m3, for 0 <= h <= 2r: 0 at h = 0, totalVolume() at 2r, rising
    // with h. A level below 0 counts as 0 and one above 2r as 2r; NaN gives NaN.
    double liquidVolume(double h) const;

    // The level in [0, 2r] at which liquidVolume is `volume`: 0 for volume <= 0, 2r for volume >=
    // totalVolume(), otherwise the one of the two neighbouring doubles between which the volume is reached
    // whose volume is nearer. NaN gives NaN.
    double levelAtVolume(double volume) const;

    // The liquid's cross-section in the cylinder at level h, m2, and one head's liquid volume, m3.
    double segmentArea(double h) const;
    double headLiquidVolume(int which, double h) const;

private:
    double r_;
    double L_;
    HeadShape heads_[2];
    bool sameHeads_;
    double total_;
};

} // namespace geometry
