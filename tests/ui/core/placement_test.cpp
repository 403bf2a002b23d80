// Where things go: the window centred on the screen, a picture in a picture box, a label's effect copy.
#include "ui/core/rules/label_effect.h"
#include "ui/core/rules/picture_placement.h"
#include "ui/core/rules/window_position.h"

#include "main_window_values.h"
#include "row_names.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace ui {
// Rectangles print as their numbers in a failure.
void PrintTo(const Rect& r, std::ostream* out) {
    *out << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}
} // namespace ui

namespace {

using corvalen::testing::PrintTo;

struct CentringCase {
    const char* name;
    ui::Rect screen;
    ui::Point expectedTopLeft;
};

class CentredOuterRect : public ::testing::TestWithParam<CentringCase> {};

// The main window's outer size, 522 × 498.
TEST_P(CentredOuterRect, HalvesTheSpareSpaceTruncatingTowardZero) {
    const CentringCase& c = GetParam();
    const auto [width, height] = uishared::outerSize;
    EXPECT_EQ(ui::centredOuterRect(uishared::outerSize, c.screen),
              (ui::Rect{c.expectedTopLeft.x, c.expectedTopLeft.y, width, height}));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CentredOuterRect,
    ::testing::Values(CentringCase{"Xga", {0, 0, 1024, 768}, {251, 135}},
                      CentringCase{"FullHd", {0, 0, 1920, 1080}, {699, 291}},
                      CentringCase{"OddSpareSpace", {0, 0, 1367, 769}, {422, 135}},
                      CentringCase{"SmallerThanTheWindowWithOddOverhang", {0, 0, 501, 400}, {-10, -49}},
                      CentringCase{"ScreenNotAtTheOrigin", {1920, 0, 1280, 1024}, {2299, 263}}),
    corvalen::testing::RowName{});

struct FitCase {
    const char* name;
    ui::Size picture;
    ui::Size box;
    ui::Rect expected;
};

class ShrunkToFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(ShrunkToFit, TruncatesTheScaledSidesAndHalvesTheSpareSpace) {
    EXPECT_EQ(ui::shrunkToFit(GetParam().picture, GetParam().box), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ShrunkToFit,
    ::testing::Values(FitCase{"FitsWithOddSpareSpace", {310, 190}, {313, 193}, {1, 1, 310, 190}},
                      FitCase{"ExactlyAsLarge", {320, 180}, {320, 180}, {0, 0, 320, 180}},
                      FitCase{"WidthRatioIsSmaller", {320, 180}, {160, 160}, {0, 35, 160, 90}},
                      FitCase{"HeightTruncated", {310, 101}, {100, 100}, {0, 34, 100, 32}},
                      // 49 × (1 / 49) is 0.99999999999999989 in floating point.
                      FitCase{"RatioThatFloatingPointWouldTruncateToZero", {49, 49}, {1, 1}, {0, 0, 1, 1}},
                      FitCase{"ScaledSideBelowOnePixel", {1000, 1}, {10, 10}, {0, 5, 10, 0}},
                      FitCase{"EmptyBox", {20, 20}, {0, 0}, {}},
                      FitCase{"EmptyPicture", {0, 5}, {20, 20}, {}}),
    corvalen::testing::RowName{});

struct DisplayCase {
    const char* name;
    ui::PicBoxDisplay display;
    ui::Size picture;
    ui::Rect client;
    ui::Rect expected;
};

class PicturePlace : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(PicturePlace, FollowsTheDisplayModeInsideTheClientArea) {
    const DisplayCase& c = GetParam();
    EXPECT_EQ(ui::picturePlace(c.display, c.picture, c.client), c.expected);
}

using Mode = ui::PicBoxDisplay;
// A client area 2 pixels in from a 34 × 34 box, as a sunken border leaves it.
constexpr ui::Rect client{2, 2, 30, 30};

INSTANTIATE_TEST_SUITE_P(
    Modes, PicturePlace,
    ::testing::Values(
        DisplayCase{"NaturalSizeAtTheTopLeft", Mode::NaturalSize, {20, 10}, client, {2, 2, 20, 10}},
        DisplayCase{"NaturalSizeLargerThanTheArea", Mode::NaturalSize, {40, 20}, client, {2, 2, 40, 20}},
        DisplayCase{"StretchedToTheArea", Mode::Stretched, {20, 10}, client, client},
        DisplayCase{
            "ShrunkToFitNeverEnlargesAndCentres", Mode::ShrunkToFit, {20, 10}, client, {7, 12, 20, 10}},
        DisplayCase{"ShrunkToFitByTheWidth", Mode::ShrunkToFit, {40, 20}, client, {2, 9, 30, 15}}),
    corvalen::testing::RowName{});

struct EffectCase {
    const char* name;
    int effect;
    ui::LabelEffect expected;
};

class LabelEffect : public ::testing::TestWithParam<EffectCase> {};

TEST_P(LabelEffect, DrawsTheCopyAndTheTextWhereTheEffectSays) {
    EXPECT_EQ(ui::labelEffect(GetParam().effect), GetParam().expected);
}

constexpr ui::Rgb white{255, 255, 255};
constexpr ui::Rgb black{0, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Effects, LabelEffect,
    ::testing::Values(EffectCase{"None", 0, {false, {}, {0, 0}, {0, 0}}},
                      EffectCase{"WhiteCopyBelowRight", 1, {true, white, {1, 1}, {0, 0}}},
                      EffectCase{"TextBelowRightOfAWhiteCopy", 2, {true, white, {0, 0}, {1, 1}}},
                      EffectCase{"BlackShadowTwoPixels", 3, {true, black, {2, 2}, {0, 0}}},
                      EffectCase{"UnknownIsNone", 4, {false, {}, {0, 0}, {0, 0}}},
                      EffectCase{"NegativeIsNone", -1, {false, {}, {0, 0}, {0, 0}}}),
    corvalen::testing::RowName{});

} // namespace
