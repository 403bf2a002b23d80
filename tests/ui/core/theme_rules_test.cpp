// The theme's colours and geometry: the schemes, darkening, which ring gets which colour, where a group
// box's title goes, and every piece of its frame.
#include "ui/core/rules/theme_colours.h"
#include "ui/core/rules/theme_geometry.h"

#include "row_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ui {
void PrintTo(const Rgb& c, std::ostream* out) {
    *out << "RGB(" << c.red << ", " << c.green << ", " << c.blue << ")";
}
} // namespace ui

namespace {

using corvalen::testing::PrintTo;

using ui::Rgb;

TEST(SchemeColours, TheThreeSchemesAndNoOther) {
    const Rgb frame{191, 184, 191};
    EXPECT_EQ(ui::schemeColours(1), (ui::SchemeColours{{123, 158, 189}, frame}));
    EXPECT_EQ(ui::schemeColours(2), (ui::SchemeColours{{164, 185, 127}, frame}));
    EXPECT_EQ(ui::schemeColours(3), (ui::SchemeColours{{198, 197, 215}, frame}));
    for (const int off : {0, 4, -1, 1000})
        EXPECT_EQ(ui::schemeColours(off), std::nullopt) << off;
}

struct DarkenCase {
    const char* name;
    Rgb colour;
    int amount;
    Rgb darker;
};

class Darken : public ::testing::TestWithParam<DarkenCase> {};

TEST_P(Darken, SubtractsFromThePackedColourWithBorrow) {
    EXPECT_EQ(ui::darken(GetParam().colour, GetParam().amount), GetParam().darker);
}

INSTANTIATE_TEST_SUITE_P(Colours, Darken,
                         ::testing::Values(
                             // Every part large enough: each loses the amount.
                             DarkenCase{"GreyFace", {239, 239, 239}, 32, {207, 207, 207}},
                             DarkenCase{"White", {255, 255, 255}, 32, {223, 223, 223}},
                             DarkenCase{"ExactlyTheAmount", {32, 32, 32}, 32, {0, 0, 0}},
                             // 0x404010 - 0x202020 = 0x201FF0: red wraps and green lends it one.
                             DarkenCase{"RedBorrowsFromGreen", {16, 64, 64}, 32, {240, 31, 32}},
                             // 0x401040 - 0x202020 = 0x1FF020.
                             DarkenCase{"GreenBorrowsFromBlue", {64, 16, 64}, 32, {32, 240, 31}},
                             // 0 - 0x202020 wraps to 0xFFDFDFE0; the top byte is dropped.
                             DarkenCase{"BlackWrapsRound", {0, 0, 0}, 32, {224, 223, 223}},
                             DarkenCase{"Nothing", {1, 2, 3}, 0, {1, 2, 3}}),
                         corvalen::testing::RowName{});

TEST(EditBoxRings, SchemeRingAroundTheWindowColourUnlessReadOnlyOrDisabled) {
    const ui::SchemeColours scheme = *ui::schemeColours(2);
    const Rgb face{240, 240, 240};
    const Rgb window{255, 255, 255};
    const Rgb ring{164, 185, 127};
    const Rgb darkFace{208, 208, 208};
    EXPECT_EQ(ui::editBoxRings(scheme, false, false, face, window), (ui::EditBoxRings{ring, window}));
    EXPECT_EQ(ui::editBoxRings(scheme, false, true, face, window), (ui::EditBoxRings{ring, face}));
    EXPECT_EQ(ui::editBoxRings(scheme, true, false, face, window), (ui::EditBoxRings{darkFace, face}));
    EXPECT_EQ(ui::editBoxRings(scheme, true, true, face, window), (ui::EditBoxRings{darkFace, face}));
}

TEST(FlatColours, RingFaceAndFieldFollowTheEnabledState) {
    const ui::SchemeColours scheme = *ui::schemeColours(1);
    const Rgb face{239, 239, 239};
    const Rgb window{255, 255, 255};
    const Rgb pressed{223, 223, 223};
    EXPECT_EQ(ui::flatColours(scheme, true, face, window),
              (ui::FlatColours{{123, 158, 189}, face, pressed, window}));
    EXPECT_EQ(ui::flatColours(scheme, false, face, window),
              (ui::FlatColours{{207, 207, 207}, face, pressed, face}));
}

TEST(RingLines, AreTheOutlineInsideTheEdge) {
    using ui::Rect;
    // A 96 × 24 edit box: the ring at inset 1 runs from (1, 1) to (94, 22).
    const auto inner = ui::ringLines({0, 0, 96, 24}, 1);
    ASSERT_TRUE(inner);
    EXPECT_EQ(*inner, (std::array<Rect, 4>{Rect{1, 1, 94, 1}, Rect{1, 22, 94, 1}, Rect{1, 1, 1, 22},
                                           Rect{94, 1, 1, 22}}));
    EXPECT_TRUE(ui::ringLines({0, 0, 2, 2}, 0));
    EXPECT_FALSE(ui::ringLines({0, 0, 2, 2}, 1));
    EXPECT_FALSE(ui::ringLines({0, 0, 0, 0}, 0));
}

struct PlaceCase {
    const char* name;
    ui::TitleAlignment alignment;
    int boxWidth;
    int titleWidth;
    ui::TitlePlace place;
};

class TitlePlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(TitlePlace, FollowsTheAlignment) {
    const PlaceCase& c = GetParam();
    EXPECT_EQ(ui::titlePlace(c.alignment, c.boxWidth, c.titleWidth), c.place);
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, TitlePlace,
    ::testing::Values(PlaceCase{"Left", ui::TitleAlignment::Left, 168, 36, {9, 8, 45}},
                      // (168 - 36) / 2 = 66; gap 61 to 66 + 36 + 4.
                      PlaceCase{"Centre", ui::TitleAlignment::Centre, 168, 36, {66, 61, 106}},
                      // (168 - 37) / 2 = 65.5, truncated.
                      PlaceCase{"CentreOddSpare", ui::TitleAlignment::Centre, 168, 37, {65, 60, 106}},
                      PlaceCase{"Right", ui::TitleAlignment::Right, 168, 36, {122, 122, 157}},
                      // Wider than the box: computed from the measured width, nothing clipped.
                      PlaceCase{"LeftTooWide", ui::TitleAlignment::Left, 40, 100, {9, 8, 109}},
                      // (40 - 101) / 2 = -30.5, truncated toward zero to -30.
                      PlaceCase{"CentreTooWide", ui::TitleAlignment::Centre, 40, 101, {-30, -35, 75}},
                      PlaceCase{"RightTooWide", ui::TitleAlignment::Right, 40, 100, {-70, -70, 29}}),
    corvalen::testing::RowName{});

using Pixel = std::pair<int, int>;

std::set<Pixel> pixels(const auto& points) {
    std::set<Pixel> all;
    for (const ui::Point& p : points)
        all.emplace(p.x, p.y);
    return all;
}

// The top-left corner as the rule states it, and the other three as its mirror images.
std::set<Pixel> mirrored(const std::vector<Pixel>& topLeft, int W, int H, int T) {
    std::set<Pixel> all;
    for (const auto& [x, dy] : topLeft) {
        const int y = T + dy;
        all.emplace(x, y);                  // top left
        all.emplace(W - 1 - x, y);          // top right
        all.emplace(x, H - 1 - dy);         // bottom left
        all.emplace(W - 1 - x, H - 1 - dy); // bottom right
    }
    return all;
}

// 分组框1 of the main window is 168 × 176; a title 36 pixels wide and 17 high puts the top line at 8.
TEST(GroupBoxGeometry, CutsEachCornerAsTheTopLeftOneMirrored) {
    const int W = 168, H = 176, T = 8;
    const ui::GroupBoxGeometry g = ui::groupBoxGeometry({W, H}, ui::TitleAlignment::Left, true, 36, 17);
    EXPECT_EQ(g.frameTop, T);
    // (x, y - T) of the top-left corner: b along both sides, the frame colour on the diagonal inside.
    EXPECT_EQ(pixels(g.cornerBackground), mirrored({{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}}, W, H, T));
    EXPECT_EQ(pixels(g.cornerFrame), mirrored({{2, 1}, {1, 2}}, W, H, T));
}

TEST(GroupBoxGeometry, FramesStripsTitleBoxAndGap) {
    using ui::Rect;
    const int W = 168, H = 176;
    const ui::GroupBoxGeometry g = ui::groupBoxGeometry({W, H}, ui::TitleAlignment::Centre, true, 36, 17);
    EXPECT_EQ(g.titleBox, (Rect{66, 0, 36, 17}));
    EXPECT_EQ(g.gap, (Rect{61, 8, 46, 1})); // columns 61 to 106 of row 8
    EXPECT_EQ(g.strips, (std::array<Rect, 4>{Rect{0, 0, W, 10}, Rect{0, 0, 2, H}, Rect{W - 2, 0, 2, H},
                                             Rect{0, H - 2, W, 2}}));
    EXPECT_EQ(g.frame, (std::array<Rect, 4>{Rect{0, 8, W, 1}, Rect{0, H - 1, W, 1}, Rect{0, 8, 1, H - 8},
                                            Rect{W - 1, 8, 1, H - 8}}));
}

TEST(GroupBoxGeometry, WithoutATitleHasNoTitleBoxAndNoGap) {
    const ui::GroupBoxGeometry g = ui::groupBoxGeometry({60, 40}, ui::TitleAlignment::Left, false, 0, 13);
    EXPECT_EQ(g.frameTop, 6);
    EXPECT_EQ(g.titleBox, std::nullopt);
    EXPECT_EQ(g.gap, std::nullopt);
}

} // namespace
