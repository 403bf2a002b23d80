// Whole heads against their closed forms, the half-full vessel, the quadrature rule, and the dimensions
// that describe no vessel.
#include "geometry/quadrature.h"
#include "geometry/vessel.h"
#include "row_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

using corvalen::testing::PrintTo;
using geometry::Head;
using geometry::HorizontalVessel;

constexpr double kPi = std::numbers::pi;

struct WholeHead {
    const char* label;
    double r;
    Head head;
    double depth;  // closed form, stated here
    double volume; // closed form, stated here
};

// r = 1.5 unless stated. Depths of torispherical heads: f D - sqrt((f D - k D)^2 - (r - k D)^2).
const WholeHead kWholeHeads[] = {
    {"ellipsoidal 2 to 1", 1.5, Head::ellipsoidal(0.75), 0.75, 2.0 / 3 * kPi * 1.5 * 1.5 * 0.75},
    {"ellipsoidal prolate", 1.5, Head::ellipsoidal(4), 4, 2.0 / 3 * kPi * 1.5 * 1.5 * 4},
    {"hemispherical", 1.5, Head::hemispherical(), 1.5, 2.0 / 3 * kPi * 1.5 * 1.5 * 1.5},
    {"spherical cap", 1.5, Head::spherical(0.4), 0.4, kPi * 0.4 * (3 * 1.5 * 1.5 + 0.4 * 0.4) / 6},
    {"spherical cap as deep as r", 1.5, Head::spherical(1.5), 1.5,
     kPi * 1.5 * (3 * 1.5 * 1.5 + 1.5 * 1.5) / 6},
    {"conical", 1.5, Head::conical(0.9), 0.9, kPi * 1.5 * 1.5 * 0.9 / 3},
    {"guppy", 1.5, Head::guppy(2), 2, kPi * 1.5 * 1.5 * 2 / 3},
    {"flat", 1.5, Head::flat(), 0, 0},
    // The torispherical head whose knuckle is a quarter circle of radius r is a hemisphere, whatever its
    // crown; and with a crown of radius r it is one too.
    {"torispherical with knuckle radius r", 1.5, Head::torispherical(1, 0.5), 1.5,
     2.0 / 3 * kPi * 1.5 * 1.5 * 1.5},
    {"torispherical with crown radius r", 1.5, Head::torispherical(0.5, 0.1), 1.5,
     2.0 / 3 * kPi * 1.5 * 1.5 * 1.5},
};

class WholeHeadTest : public ::testing::TestWithParam<WholeHead> {};

TEST_P(WholeHeadTest, DepthAndVolumeAreTheClosedForms) {
    const WholeHead& c = GetParam();
    const HorizontalVessel vessel(c.r, 2, c.head, c.head);
    EXPECT_NEAR(c.depth, vessel.head(0).depth, 1e-15 * c.depth);
    EXPECT_NEAR(c.volume, vessel.head(0).volume, 1e-14 * c.volume);
    EXPECT_NEAR(kPi * c.r * c.r * 2 + 2 * c.volume, vessel.totalVolume(), 1e-14 * vessel.totalVolume());
}

INSTANTIATE_TEST_SUITE_P(Table, WholeHeadTest, ::testing::ValuesIn(kWholeHeads),
                         corvalen::testing::RowName{});

// The standard torispherical heads' depths: ASME F&D about 0.1693 D, DIN 28011 0.1938 D, DIN 28013
// 0.2544 D, from f D - sqrt((f D - k D)^2 - (D/2 - k D)^2) with D = 1.
TEST(TorisphericalHead, StandardDepths) {
    const struct {
        double f, k, depth;
    } heads[] = {{1, 0.06, 1 - std::sqrt(0.94 * 0.94 - 0.44 * 0.44)},
                 {1, 0.1, 1 - std::sqrt(0.9 * 0.9 - 0.4 * 0.4)},
                 {0.8, 0.154, 0.8 - std::sqrt(0.646 * 0.646 - 0.346 * 0.346)}};
    for (const auto& h : heads) {
        const HorizontalVessel vessel(0.5, 0, Head::torispherical(h.f, h.k), Head::flat());
        EXPECT_NEAR(h.depth, vessel.head(0).depth, 1e-15) << h.f << " " << h.k;
    }
}

// A vessel whose two heads are alike and symmetric about the centre line holds half its volume at h = r;
// a guppy head, whose apex is at the top, holds less than half of its own there.
TEST(HalfFull, SymmetricHeadsHoldHalfTheVolumeAtTheCentreLine) {
    const Head heads[] = {Head::ellipsoidal(0.3), Head::hemispherical(),        Head::spherical(0.2),
                          Head::conical(1.1),     Head::torispherical(1, 0.06), Head::flat()};
    for (const Head& head : heads) {
        const HorizontalVessel vessel(0.9, 3.3, head, head);
        EXPECT_NEAR(vessel.totalVolume() / 2, vessel.liquidVolume(0.9), 1e-15 * vessel.totalVolume())
            << geometry::headTypeName(head.type);
    }
    const HorizontalVessel guppy(1, 0, Head::guppy(1), Head::guppy(1));
    EXPECT_LT(guppy.liquidVolume(1), guppy.totalVolume() / 2);
}

// The 15-point Kronrod rule integrates polynomials of degree up to 22 exactly, over any interval.
TEST(KronrodRule, IntegratesPolynomialsUpToDegree22) {
    for (int degree = 0; degree <= 22; ++degree) {
        const auto power = [degree](double x) { return std::pow(x, degree); };
        const double exact = (std::pow(3.0, degree + 1) - std::pow(0.5, degree + 1)) / (degree + 1);
        EXPECT_NEAR(exact, geometry::detail::kronrod15(power, 0.5, 3.0).value, 3e-15 * exact) << degree;
    }
}

struct BadVessel {
    const char* label;
    double r, L;
    Head head;
    const char* message;
};

const BadVessel kBadVessels[] = {
    {"zero radius", 0, 1, Head::flat(), "r must be greater than 0 and finite"},
    {"infinite radius", INFINITY, 1, Head::flat(), "r must be greater than 0 and finite"},
    {"negative length", 1, -1, Head::flat(), "L must not be negative and must be finite"},
    {"zero depth", 1, 1, Head::ellipsoidal(0), "the depth of a ellipsoidal head must be greater than 0"},
    {"cap deeper than r", 1, 1, Head::spherical(1.5), "the depth of a spherical head must not exceed r"},
    {"NaN depth", 1, 1, Head::conical(NAN), "the depth of a conical head must be a finite number"},
    {"crown below half the diameter", 1, 1, Head::torispherical(0.4, 0.1),
     "the crown radius of a torispherical head must be at least 0.5 D"},
    {"knuckle of zero radius", 1, 1, Head::torispherical(1, 0),
     "the knuckle radius of a torispherical head must lie above 0 and at most 0.5 D"},
    {"knuckle beyond the radius", 1, 1, Head::torispherical(1, 0.6),
     "the knuckle radius of a torispherical head must lie above 0 and at most 0.5 D"},
};

class BadVesselTest : public ::testing::TestWithParam<BadVessel> {};

TEST_P(BadVesselTest, IsRefusedWithItsReason) {
    const BadVessel& c = GetParam();
    try {
        HorizontalVessel(c.r, c.L, Head::flat(), c.head);
        ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(c.message, error.what());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BadVesselTest, ::testing::ValuesIn(kBadVessels),
                         corvalen::testing::RowName{});

} // namespace
