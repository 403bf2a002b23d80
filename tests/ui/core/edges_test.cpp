// Three-dimensional edges: the raised and sunken edges, the picture box's border styles, which pixel of a
// ring takes which colour, and the face of a push button that shows a picture, pressed and not.
#include "ui/core/rules/edges.h"

#include "row_names.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace ui {
void PrintTo(const EdgeRing& ring, std::ostream* out) {
    *out << "{" << static_cast<int>(ring.topLeft) << ", " << static_cast<int>(ring.bottomRight) << "}";
}
} // namespace ui

namespace {

using corvalen::testing::PrintTo;

using ui::EdgeRing;
using enum ui::SystemColour;

TEST(Edges, RaisedIsLitFromTheTopLeftAndSunkenFromTheBottomRight) {
    // Raised: outer ring 3D light above and left, dark shadow below and right; inner ring highlight and
    // shadow.
    EXPECT_EQ(ui::raisedEdge, (ui::Edge{EdgeRing{Light, DarkShadow}, EdgeRing{Highlight, Shadow}}));
    // Sunken: outer ring shadow and highlight; inner ring dark shadow and 3D light.
    EXPECT_EQ(ui::sunkenEdge, (ui::Edge{EdgeRing{Shadow, Highlight}, EdgeRing{DarkShadow, Light}}));
}

struct BorderCase {
    const char* name;
    ui::PicBoxBorder border;
    std::vector<EdgeRing> rings;
};

class PicBoxBorderRings : public ::testing::TestWithParam<BorderCase> {};

TEST_P(PicBoxBorderRings, FromTheOutsideIn) {
    EXPECT_EQ(ui::picBoxBorderRings(GetParam().border), GetParam().rings);
}

INSTANTIATE_TEST_SUITE_P(
    Borders, PicBoxBorderRings,
    ::testing::Values(BorderCase{"None", ui::PicBoxBorder::None, {}},
                      BorderCase{
                          "Sunken", ui::PicBoxBorder::Sunken, {{Shadow, Highlight}, {DarkShadow, Light}}},
                      BorderCase{"RaisedDouble",
                                 ui::PicBoxBorder::RaisedDouble,
                                 {{Light, DarkShadow}, {Highlight, Shadow}, {Face, Face}}},
                      BorderCase{"ThinSunken", ui::PicBoxBorder::ThinSunken, {{Shadow, Highlight}}},
                      BorderCase{"SunkenInRaisedDouble",
                                 ui::PicBoxBorder::SunkenInRaisedDouble,
                                 {{Light, DarkShadow},
                                  {Highlight, Shadow},
                                  {Face, Face},
                                  {Shadow, Highlight},
                                  {DarkShadow, Light}}},
                      BorderCase{"ThinLine", ui::PicBoxBorder::ThinLine, {{WindowFrame, WindowFrame}}},
                      BorderCase{"UnknownStyleIsNone", static_cast<ui::PicBoxBorder>(9), {}}),
    corvalen::testing::RowName{});

// The lines painted in their order onto a grid of `size`, one letter a pixel: F face, H highlight,
// L 3D light, S shadow, D dark shadow, W window frame, '.' untouched.
std::vector<std::string> painted(const std::vector<ui::EdgeLine>& lines, ui::Size size) {
    std::vector<std::string> grid(static_cast<std::size_t>(size.height), std::string(size.width, '.'));
    for (const ui::EdgeLine& line : lines)
        for (int y = line.line.top; y < line.line.top + line.line.height; ++y)
            for (int x = line.line.left; x < line.line.left + line.line.width; ++x)
                grid.at(static_cast<std::size_t>(y)).at(static_cast<std::size_t>(x)) =
                    "FHLSDW"[static_cast<int>(line.colour)];
    return grid;
}

struct PixelCase {
    const char* name;
    ui::Rect outer;
    std::vector<EdgeRing> rings;
    std::vector<std::string> expected; // the grid, as large as the picture drawn here
};

class EdgePixels : public ::testing::TestWithParam<PixelCase> {};

TEST_P(EdgePixels, TopAndLeftTakeTheFirstColourAndTheOtherCornersTheSecond) {
    const PixelCase& c = GetParam();
    const ui::Size grid{static_cast<int>(c.expected.front().size()), static_cast<int>(c.expected.size())};
    EXPECT_EQ(painted(ui::edgeLines(c.outer, c.rings), grid), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rings, EdgePixels,
    ::testing::Values(PixelCase{"RaisedEdge",
                                {0, 0, 6, 4},
                                {{Light, DarkShadow}, {Highlight, Shadow}},
                                {"LLLLLD", //
                                 "LHHHSD", //
                                 "LSSSSD", //
                                 "DDDDDD"}},
                      PixelCase{"SunkenEdgeAwayFromTheOrigin",
                                {2, 1, 6, 5},
                                {{Shadow, Highlight}, {DarkShadow, Light}},
                                {".........", //
                                 "..SSSSSH.", //
                                 "..SDDDLH.", //
                                 "..SD..LH.", //
                                 "..SLLLLH.", //
                                 "..HHHHHH.", //
                                 "........."}},
                      PixelCase{"RingsThatDoNotFitAreLeftOut",
                                {0, 0, 3, 3},
                                {{WindowFrame, WindowFrame}, {Shadow, Highlight}, {Face, Face}},
                                {"WWW", //
                                 "WHW", //
                                 "WWW"}},
                      PixelCase{"OneColumnTakesTheBottomRightColour",
                                {1, 0, 1, 3},
                                {{Highlight, Shadow}},
                                {".S.", //
                                 ".S.", //
                                 ".S."}}),
    corvalen::testing::RowName{});

TEST(EdgeRingLines, InDrawingOrderAndNoneWhereTheRingDoesNotFit) {
    using ui::EdgeLine;
    using ui::Rect;
    const auto lines = ui::edgeRingLines({0, 0, 6, 4}, 0, {Highlight, Shadow});
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::array<EdgeLine, 4>{
                          EdgeLine{Rect{0, 0, 5, 1}, Highlight}, EdgeLine{Rect{0, 0, 1, 3}, Highlight},
                          EdgeLine{Rect{0, 3, 6, 1}, Shadow}, EdgeLine{Rect{5, 0, 1, 4}, Shadow}}));
    EXPECT_FALSE(ui::edgeRingLines({0, 0, 6, 2}, 1, {Highlight, Shadow}));
    EXPECT_FALSE(ui::edgeRingLines({0, 0, 0, 0}, 0, {Highlight, Shadow}));
}

struct FaceCase {
    const char* name;
    ui::Size button;
    ui::Size picture;
    ui::Point released; // the picture's top-left corner
    ui::Point pressed;
    ui::Rect inside;
};

class PictureButtonFace : public ::testing::TestWithParam<FaceCase> {};

TEST_P(PictureButtonFace, RaisedAtRestSunkenAndOnePixelFurtherWhilePressed) {
    const FaceCase& c = GetParam();
    const ui::PictureButtonFace released = ui::pictureButtonFace(c.button, c.picture, false);
    const ui::PictureButtonFace pressed = ui::pictureButtonFace(c.button, c.picture, true);

    EXPECT_EQ(released.edge, (ui::Edge{EdgeRing{Light, DarkShadow}, EdgeRing{Highlight, Shadow}}));
    EXPECT_EQ(pressed.edge, (ui::Edge{EdgeRing{Shadow, Highlight}, EdgeRing{DarkShadow, Light}}));
    EXPECT_EQ(released.pictureOffset, (ui::Point{0, 0}));
    EXPECT_EQ(pressed.pictureOffset, (ui::Point{1, 1}));
    EXPECT_EQ(released.picture, (ui::Rect{c.released.x, c.released.y, c.picture.width, c.picture.height}));
    EXPECT_EQ(pressed.picture, (ui::Rect{c.pressed.x, c.pressed.y, c.picture.width, c.picture.height}));
    for (const ui::PictureButtonFace& face : {released, pressed}) {
        EXPECT_EQ(face.inside, c.inside);
        EXPECT_EQ(face.fill, Face);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureButtonFace,
    ::testing::Values(
        // The start button and its picture, 168 × 56 both.
        FaceCase{"StartButton", {168, 56}, {168, 56}, {0, 0}, {1, 1}, {2, 2, 164, 52}},
        FaceCase{"SmallerPictureInTheMiddle", {168, 56}, {100, 30}, {34, 13}, {35, 14}, {2, 2, 164, 52}},
        FaceCase{"OddSpareSpaceRoundsDown", {168, 56}, {101, 31}, {33, 12}, {34, 13}, {2, 2, 164, 52}},
        FaceCase{
            "LargerPictureHangsOverEvenly", {168, 56}, {200, 80}, {-16, -12}, {-15, -11}, {2, 2, 164, 52}},
        FaceCase{"OddOverhangTruncatesTowardZero", {168, 56}, {171, 59}, {-1, -1}, {0, 0}, {2, 2, 164, 52}},
        FaceCase{"NoRoomInsideTheEdge", {3, 5}, {1, 1}, {1, 2}, {2, 3}, {2, 2, 0, 1}}),
    corvalen::testing::RowName{});

} // namespace
