// The theme on Win32: the rings over edit boxes, the group box's flat frame, switching the theme on, over
// and off, and the controls it watches being created and destroyed.
#include "decoration_stage.h"

#include "ui/win32/controls/group_box.h"
#include "ui/win32/theme/theme.h"
#include "ui/win32/window/colour_query.h"

#include "row_names.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace decorationtest {
namespace {

using corvalen::testing::PrintTo;

constexpr COLORREF stageColour = RGB(255, 255, 0);
constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF titleGreen = RGB(0, 128, 0);
constexpr COLORREF scheme1Ring = RGB(123, 158, 189);
constexpr COLORREF scheme2Ring = RGB(164, 185, 127);
constexpr COLORREF frameColour = RGB(191, 184, 191);

// Every pixel of the ring at `inset` inside the control at `place` on the image.
std::vector<COLORREF> ringPixels(const Image& image, RECT place, int inset) {
    std::vector<COLORREF> pixels;
    const int left = place.left + inset;
    const int top = place.top + inset;
    const int right = place.right - 1 - inset;
    const int bottom = place.bottom - 1 - inset;
    for (int x = left; x <= right; ++x) {
        pixels.push_back(image.at(x, top));
        pixels.push_back(image.at(x, bottom));
    }
    for (int y = top; y <= bottom; ++y) {
        pixels.push_back(image.at(left, y));
        pixels.push_back(image.at(right, y));
    }
    return pixels;
}

::testing::AssertionResult ringIs(const Image& image, RECT place, int inset, COLORREF colour) {
    for (const COLORREF pixel : ringPixels(image, place, inset))
        if (pixel != colour)
            return ::testing::AssertionFailure()
                   << "ring " << inset << " has " << colourName(pixel) << ", not " << colourName(colour);
    return ::testing::AssertionSuccess();
}

class Theme : public ::testing::Test {
protected:
    void TearDown() override {
        ui::win32::applyTheme(0);
        pumpMessages();
    }
    ComForTest com;
};

HWND addEdit(Stage& stage, RECT place, DWORD extraStyle = 0, DWORD exStyle = WS_EX_CLIENTEDGE) {
    HWND edit =
        CreateWindowExW(exStyle, L"Edit", L"1.5", WS_CHILD | WS_CLIPSIBLINGS | ES_AUTOHSCROLL | extraStyle,
                        place.left, place.top, place.right - place.left, place.bottom - place.top,
                        stage.window(), nullptr, GetModuleHandleW(nullptr), nullptr);
    ui::win32::setChildColours(edit, {ui::rgb(0, 0, 0), ui::rgb(255, 255, 255)});
    stage.show(edit);
    return edit;
}

// The window's edit boxes are 96 × 24 with a sunken client edge.
constexpr RECT numberPlace{10, 10, 106, 34};
constexpr RECT resultPlace{10, 50, 106, 74};

TEST_F(Theme, Scheme2DrawsTheOliveRingAndTheWindowColourInsideOrFaceWhenReadOnly) {
    Stage stage(200, 100, stageColour);
    HWND number = addEdit(stage, numberPlace);
    HWND result = addEdit(stage, resultPlace, ES_READONLY);
    const Image before = stage.painted();
    EXPECT_EQ(ui::win32::applyTheme(2), 1);
    EXPECT_EQ(ui::win32::themeScheme(), 2);
    const Image themed = stage.onScreen();
    EXPECT_TRUE(ringIs(themed, numberPlace, 0, scheme2Ring));
    EXPECT_TRUE(ringIs(themed, numberPlace, 1, GetSysColor(COLOR_WINDOW)));
    EXPECT_TRUE(ringIs(themed, resultPlace, 0, scheme2Ring));
    EXPECT_TRUE(ringIs(themed, resultPlace, 1, GetSysColor(COLOR_BTNFACE)));
    // Inside the rings, the box as it draws itself.
    EXPECT_TRUE(themed.part(12, 12, 92, 20) == before.part(12, 12, 92, 20));
    // And so it stays through the box's own repaints.
    EXPECT_TRUE(ringIs(stage.painted(), numberPlace, 0, scheme2Ring));

    const ui::win32::ThemedControl* numberRecord = ui::win32::findThemedControl(number);
    const ui::win32::ThemedControl* resultRecord = ui::win32::findThemedControl(result);
    ASSERT_NE(numberRecord, nullptr);
    ASSERT_NE(resultRecord, nullptr);
    EXPECT_EQ(numberRecord->kind, ui::win32::ThemedKind::EditBox);
    EXPECT_FALSE(numberRecord->readOnly);
    EXPECT_TRUE(resultRecord->readOnly);
    // The parent's colours for the box, from its first erase on.
    ASSERT_TRUE(numberRecord->brush.has_value());
    EXPECT_EQ(numberRecord->background, white);
}

TEST_F(Theme, Scheme1ChangesTheRingAndSwitchingOffRestoresTheStandardLook) {
    Stage stage(200, 100, stageColour);
    HWND number = addEdit(stage, numberPlace);
    const Image standard = stage.painted();
    ASSERT_FALSE(ringIs(standard, numberPlace, 0, scheme2Ring));

    EXPECT_EQ(ui::win32::applyTheme(2), 1);
    EXPECT_EQ(ui::win32::applyTheme(1), 1);
    EXPECT_TRUE(ringIs(stage.onScreen(), numberPlace, 0, scheme1Ring));

    EXPECT_NE(ui::win32::applyTheme(0), 0);
    EXPECT_EQ(ui::win32::findThemedControl(number), nullptr);
    EXPECT_EQ(ui::win32::themedControlCount(), 0u);
    // At once, without another paint.
    EXPECT_TRUE(stage.onScreen() == standard);
    EXPECT_EQ(ui::win32::applyTheme(0), 0);
    EXPECT_EQ(ui::win32::themeScheme(), 0);
}

TEST_F(Theme, DisabledBoxHasItsOuterRingInFaceDarkenedBy32) {
    Stage stage(200, 100, stageColour);
    HWND number = addEdit(stage, numberPlace);
    ui::win32::applyTheme(2);
    EnableWindow(number, FALSE);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    ASSERT_TRUE(GetRValue(face) >= 32 && GetGValue(face) >= 32 && GetBValue(face) >= 32);
    const Image image = stage.painted();
    EXPECT_TRUE(
        ringIs(image, numberPlace, 0, RGB(GetRValue(face) - 32, GetGValue(face) - 32, GetBValue(face) - 32)));
    EXPECT_TRUE(ringIs(image, numberPlace, 1, face));
    ASSERT_NE(ui::win32::findThemedControl(number), nullptr);
    EXPECT_TRUE(ui::win32::findThemedControl(number)->disabled);
}

struct BorderCase {
    const char* name;
    DWORD style;
    DWORD exStyle;
    bool ringsDrawn;
};

class ThemeEditBorder : public Theme, public ::testing::WithParamInterface<BorderCase> {};

TEST_P(ThemeEditBorder, RingsOnlyOverAFramedBorder) {
    Stage stage(200, 100, stageColour);
    HWND edit = addEdit(stage, numberPlace, GetParam().style, GetParam().exStyle);
    const Image standard = stage.painted();
    ui::win32::applyTheme(2);
    EXPECT_NE(ui::win32::findThemedControl(edit), nullptr);
    const Image themed = stage.painted();
    EXPECT_EQ(ringIs(themed, numberPlace, 0, scheme2Ring), GetParam().ringsDrawn);
    if (!GetParam().ringsDrawn) {
        EXPECT_TRUE(themed == standard);
    }
}

INSTANTIATE_TEST_SUITE_P(Borders, ThemeEditBorder,
                         ::testing::Values(BorderCase{"Sunken", 0, WS_EX_CLIENTEDGE, true},
                                           BorderCase{"ShallowSunken", 0, WS_EX_STATICEDGE, true},
                                           BorderCase{"None", 0, 0, false}),
                         corvalen::testing::RowName{});

TEST_F(Theme, TakesTheBoxesCreatedAfterItAndForgetsTheDestroyedOnes) {
    Stage stage(200, 100, stageColour);
    ui::win32::applyTheme(2);
    const std::size_t before = ui::win32::themedControlCount();
    HWND edit = addEdit(stage, numberPlace);
    ASSERT_NE(ui::win32::findThemedControl(edit), nullptr);
    EXPECT_EQ(ui::win32::themedControlCount(), before + 1);
    EXPECT_TRUE(ringIs(stage.onScreen(), numberPlace, 0, scheme2Ring));
    // A picture button is not taken.
    HWND button = CreateWindowExW(0, L"Button", L"开始计算", WS_CHILD | BS_PUSHBUTTON | BS_BITMAP, 0, 60, 80,
                                  30, stage.window(), nullptr, GetModuleHandleW(nullptr), nullptr);
    EXPECT_EQ(ui::win32::findThemedControl(button), nullptr);

    DestroyWindow(edit);
    EXPECT_EQ(ui::win32::findThemedControl(edit), nullptr);
    EXPECT_EQ(ui::win32::themedControlCount(), before);
}

// --- The group box ---

// The window's group boxes: white brush and green title through the control-colour query.
HWND addGroupBox(Stage& stage, RECT place, const char* title, ui::HorizontalAlignment alignment) {
    HWND box = ui::win32::createControl(
        ui::GroupBoxSettings{.title = title,
                             .titleAlignment = alignment,
                             .textColour = ui::rgb(0, 128, 0),
                             .background = ui::rgb(255, 255, 255)},
        ui::win32::ControlFrame{
            .parent = stage.window(),
            .place = {place.left, place.top, place.right - place.left, place.bottom - place.top}});
    stage.show(box);
    return box;
}

SIZE titleExtent(HWND box, const std::wstring& title) {
    HDC dc = GetDC(box);
    HGDIOBJ before = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc, title.c_str(), static_cast<int>(title.size()), &extent);
    SelectObject(dc, before);
    ReleaseDC(box, dc);
    return extent;
}

// The frame of a W × H group box whose top line is at T: 1-pixel lines along the very edge, each corner cut.
// At the top-left corner (0, T), (0, T + 1), (0, T + 2), (1, T), (2, T) show the background, (2, T + 1) and
// (1, T + 2) the frame colour; the other corners are its mirror images.
void expectFrame(const Image& image, int W, int H, int T, int gapFirst, int gapLast) {
    const auto expectAt = [&](int x, int y, COLORREF colour) {
        EXPECT_EQ(colourName(image.at(x, y)), colourName(colour)) << "at " << x << ", " << y;
    };
    const auto mirrored = [&](int x, int y, COLORREF colour) {
        const int dx = W - 1 - x;
        const int dy = H - 1 - (y - T);
        expectAt(x, y, colour);
        expectAt(dx, y, colour);
        expectAt(x, dy, colour);
        expectAt(dx, dy, colour);
    };
    for (const POINT p : {POINT{0, T}, POINT{0, T + 1}, POINT{0, T + 2}, POINT{1, T}, POINT{2, T}})
        mirrored(p.x, p.y, white);
    for (const POINT p : {POINT{2, T + 1}, POINT{1, T + 2}})
        mirrored(p.x, p.y, frameColour);
    // Inside the corner, the white of the strips.
    mirrored(1, T + 1, white);
    for (int x = 3; x < W - 3; ++x) {
        expectAt(x, H - 1, frameColour);
        if (x < gapFirst || x > gapLast)
            expectAt(x, T, frameColour);
    }
    for (int y = T + 3; y < H - 3; ++y) {
        expectAt(0, y, frameColour);
        expectAt(W - 1, y, frameColour);
        expectAt(1, y, white);
        expectAt(W - 2, y, white);
    }
    // The gap in the top line.
    for (int x = gapFirst; x <= gapLast; ++x)
        EXPECT_NE(image.at(x, T), frameColour) << "gap at " << x;
}

struct TitleCase {
    const char* name;
    ui::HorizontalAlignment alignment;
};

class ThemeGroupBox : public Theme, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(ThemeGroupBox, IsAFlatFrameWithCutCornersAndItsTitleOnAGap) {
    // 分组框2 of the window: 168 × 112, "计算结果".
    constexpr int W = 168;
    constexpr int H = 112;
    Stage stage(W + 20, H + 20, stageColour);
    HWND box = addGroupBox(stage, {10, 10, 10 + W, 10 + H}, "计算结果", GetParam().alignment);
    ASSERT_NE(box, nullptr);
    ui::win32::applyTheme(2);
    const Image image = stage.painted().part(10, 10, W, H);

    const SIZE title = titleExtent(box, L"计算结果");
    const int T = title.cy / 2;
    // Where the title goes, and the gap around it: left 9 and 8 to cx + 9; centred (W - cx)/2 and 5 pixels
    // beyond it on the left, 4 on the right; right W - 10 - cx up to W - 11.
    int titleLeft = 9;
    int gapFirst = 8;
    int gapLast = title.cx + 9;
    if (GetParam().alignment == ui::HorizontalAlignment::Centre) {
        titleLeft = (W - title.cx) / 2;
        gapFirst = titleLeft - 5;
        gapLast = titleLeft + title.cx + 4;
    } else if (GetParam().alignment == ui::HorizontalAlignment::Right) {
        titleLeft = W - 10 - title.cx;
        gapFirst = titleLeft;
        gapLast = W - 11;
    }
    expectFrame(image, W, H, T, gapFirst, gapLast);

    // The title in green at the top, from its left edge on; white on either side of it.
    const RECT ink = inkBounds(image, {0, 0, W, title.cy},
                               [](COLORREF p) { return GetRValue(p) < 100 && GetGValue(p) > 60; });
    ASSERT_GT(ink.right, 0);
    EXPECT_GE(ink.left, titleLeft);
    EXPECT_LE(ink.left, titleLeft + 3);
    EXPECT_LE(ink.right, titleLeft + title.cx);
    EXPECT_EQ(image.at(titleLeft - 1, 0), white);

    const ui::win32::ThemedControl* record = ui::win32::findThemedControl(box);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->kind, ui::win32::ThemedKind::GroupBox);
    EXPECT_EQ(record->textColour, titleGreen);
    EXPECT_EQ(record->background, white);
}

INSTANTIATE_TEST_SUITE_P(Alignments, ThemeGroupBox,
                         ::testing::Values(TitleCase{"Left", ui::HorizontalAlignment::Left},
                                           TitleCase{"Centre", ui::HorizontalAlignment::Centre},
                                           TitleCase{"Right", ui::HorizontalAlignment::Right}),
                         corvalen::testing::RowName{});

TEST_F(Theme, GroupBoxReturnsToItsStandardLookWhenSwitchedOff) {
    Stage stage(200, 140, stageColour);
    HWND box = addGroupBox(stage, {10, 10, 178, 122}, "必填项", ui::HorizontalAlignment::Left);
    const Image standard = stage.painted();
    ui::win32::applyTheme(2);
    EXPECT_FALSE(stage.onScreen() == standard);
    EXPECT_NE(ui::win32::applyTheme(0), 0);
    EXPECT_EQ(ui::win32::findThemedControl(box), nullptr);
    EXPECT_TRUE(stage.onScreen() == standard);
}

// A group box made while the theme is on is taken before its own subclassing, which then lies over the
// theme's: switching off and on again still gives it its standard look and then the theme's.
TEST_F(Theme, GroupBoxMadeWhileThemedLeavesAndRejoinsTheTheme) {
    Stage stage(200, 140, stageColour);
    ui::win32::applyTheme(2);
    HWND box = addGroupBox(stage, {10, 10, 178, 122}, "必填项", ui::HorizontalAlignment::Left);
    ASSERT_NE(ui::win32::findThemedControl(box), nullptr);
    const Image themed = stage.painted();
    EXPECT_EQ(themed.at(20, 121), frameColour);

    EXPECT_NE(ui::win32::applyTheme(0), 0);
    EXPECT_EQ(ui::win32::findThemedControl(box), nullptr);
    const Image standard = stage.painted();
    EXPECT_NE(standard.at(20, 121), frameColour);

    EXPECT_EQ(ui::win32::applyTheme(2), 1);
    ASSERT_NE(ui::win32::findThemedControl(box), nullptr);
    EXPECT_TRUE(stage.painted() == themed);

    DestroyWindow(box);
    EXPECT_EQ(ui::win32::findThemedControl(box), nullptr);
    EXPECT_EQ(ui::win32::themedControlCount(), 0u);
}

} // namespace
} // namespace decorationtest
