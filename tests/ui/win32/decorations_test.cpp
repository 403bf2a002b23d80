// The decorations on Win32: the transparent label (nothing painted behind its glyphs, its layout, its
// effects), the picture box (its picture, background and border), the pictures decoded with WIC, and the
// fonts made from the window definition's settings.
#include "decoration_stage.h"

#include "ui/win32/controls/font.h"
#include "ui/win32/controls/group_box.h"
#include "ui/win32/controls/pic_box.h"
#include "ui/win32/controls/picture.h"
#include "ui/win32/controls/trans_label.h"
#include "ui/win32/window/colour_query.h"

#include "row_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace decorationtest {
namespace {

using corvalen::testing::PrintTo;

constexpr COLORREF yellow = RGB(255, 255, 0);
constexpr COLORREF blue = RGB(0, 0, 255);
constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF green = RGB(0, 200, 0);

const ui::FontSetting bigSong{.face = "宋体", .pixelHeight = 40, .weight = 700};

ui::Colour colour(COLORREF c) {
    return ui::rgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

ui::TransLabelSettings labelSettings(const char* text, COLORREF textColour = black) {
    return {.text = text,
            .textColour = colour(textColour),
            .font = bigSong,
            .horizontal = ui::HorizontalAlignment::Left,
            .vertical = ui::VerticalAlignment::Top,
            .wordWrap = false,
            .effect = 0};
}

HWND addLabel(Stage& stage, const ui::TransLabelSettings& settings, RECT place) {
    HWND label = ui::win32::createControl(
        settings, ui::win32::ControlFrame{
                      .parent = stage.window(),
                      .place = {place.left, place.top, place.right - place.left, place.bottom - place.top}});
    EXPECT_NE(label, nullptr);
    stage.show(label);
    return label;
}

RECT offset(RECT rect, int dx, int dy) {
    OffsetRect(&rect, dx, dy);
    return rect;
}

class Decorations : public ::testing::Test {
protected:
    ComForTest com;
};

using TransLabel = Decorations;

// A yellow stage with a blue panel below the label on its left half: the layers the label lets through.
TEST_F(TransLabel, LetsTheParentAndTheControlBelowShowBetweenItsGlyphs) {
    Stage stage(200, 100, yellow);
    stage.addPanel({0, 0, 100, 100}, blue);
    addLabel(stage, labelSettings("MMMM", red), {0, 0, 200, 100});
    const Image image = stage.painted();

    int inkLeft = 0;
    int inkRight = 0;
    int wrong = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            const double share = coverage(image.at(x, y), x < 100 ? blue : yellow, red);
            if (share < 0 && ++wrong <= 5)
                ADD_FAILURE() << "at " << x << "," << y << " the label painted "
                              << colourName(image.at(x, y));
            if (share > 0.9)
                ++(x < 100 ? inkLeft : inkRight);
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(inkLeft, 50);
    EXPECT_GT(inkRight, 50);
}

// A window of its own class without a background brush, transparent to its siblings beneath it.
TEST_F(TransLabel, IsAWindowWithoutBackgroundWhoseTextIsTheLabels) {
    Stage stage(200, 100, yellow);
    HWND label =
        ui::win32::createControl(labelSettings("h："), ui::win32::ControlFrame{.parent = stage.window(),
                                                                               .place = {352, 144, 32, 32},
                                                                               .disabled = true,
                                                                               .tabStop = true,
                                                                               .id = 12});
    ASSERT_NE(label, nullptr);
    wchar_t text[16] = {};
    GetWindowTextW(label, text, 16);
    EXPECT_EQ(std::wstring(text), L"h：");
    EXPECT_EQ(GetDlgCtrlID(label), 12);
    const auto styles = static_cast<DWORD>(GetWindowLongPtrW(label, GWL_STYLE));
    EXPECT_EQ(styles, static_cast<DWORD>(WS_CHILD | WS_CLIPSIBLINGS | WS_DISABLED | WS_TABSTOP));
    EXPECT_EQ(GetWindowLongPtrW(label, GWL_EXSTYLE), WS_EX_TRANSPARENT);
    EXPECT_EQ(GetClassLongPtrW(label, GCLP_HBRBACKGROUND), 0);
    EXPECT_EQ(GetClassLongPtrW(label, GCL_STYLE), CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
    EXPECT_EQ(reinterpret_cast<HCURSOR>(GetClassLongPtrW(label, GCLP_HCURSOR)),
              LoadCursorW(nullptr, IDC_ARROW));
    RECT place;
    GetWindowRect(label, &place);
    MapWindowPoints(HWND_DESKTOP, stage.window(), reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(place.left, 352);
    EXPECT_EQ(place.top, 144);
    EXPECT_EQ(place.right - place.left, 32);
    EXPECT_EQ(place.bottom - place.top, 32);
}

TEST_F(TransLabel, WithEmptyTextPaintsNothing) {
    Stage with(120, 60, yellow);
    with.addPanel({0, 0, 60, 60}, blue);
    addLabel(with, labelSettings("", red), {10, 10, 100, 40});
    Stage without(120, 60, yellow);
    without.addPanel({0, 0, 60, 60}, blue);
    EXPECT_TRUE(with.painted() == without.painted());
}

// A label with an effect looks exactly like two plain labels: the copy in its colour at its offset, then
// the main text at its own offset on top.
struct EffectCase {
    const char* name;
    int effect;
    bool copy;
    COLORREF copyColour;
    POINT copyOffset;
    POINT mainOffset;
};

class TransLabelEffect : public Decorations, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(TransLabelEffect, DrawsItsCopyThenTheMainTextAtTheirOffsets) {
    const EffectCase& c = GetParam();
    const RECT place{20, 20, 180, 80};

    Stage withEffect(200, 100, yellow);
    ui::TransLabelSettings settings = labelSettings(" IHe", red);
    settings.effect = c.effect;
    addLabel(withEffect, settings, place);

    // The main text as a child of the copy, painted after it; the leading space keeps its ink clear of
    // the copy's edge, which clips it.
    Stage layered(200, 100, yellow);
    HWND below = layered.window();
    RECT mainPlace = offset(place, c.mainOffset.x, c.mainOffset.y);
    if (c.copy) {
        below = addLabel(layered, labelSettings(" IHe", c.copyColour),
                         offset(place, c.copyOffset.x, c.copyOffset.y));
        mainPlace = offset(place, c.mainOffset.x - c.copyOffset.x - place.left,
                           c.mainOffset.y - c.copyOffset.y - place.top);
    }
    HWND main = ui::win32::createControl(
        labelSettings(" IHe", red),
        ui::win32::ControlFrame{.parent = below,
                                .place = {mainPlace.left, mainPlace.top, mainPlace.right - mainPlace.left,
                                          mainPlace.bottom - mainPlace.top}});
    ASSERT_NE(main, nullptr);
    layered.show(main);

    const Image shown = withEffect.paintedAtOnce();
    const Image expected = layered.paintedAtOnce();
    EXPECT_TRUE(shown == expected);
    EXPECT_FALSE(inkBounds(shown, {0, 0, 200, 100}, [](COLORREF p) { return p == red; }).right == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Effects, TransLabelEffect,
    ::testing::Values(EffectCase{"None", 0, false, 0, {0, 0}, {0, 0}},
                      EffectCase{"WhiteCopyRightAndDown", 1, true, white, {1, 1}, {0, 0}},
                      EffectCase{"WhiteCopyInPlaceMainTextRightAndDown", 2, true, white, {0, 0}, {1, 1}},
                      EffectCase{"BlackCopyTwoRightAndDown", 3, true, black, {2, 2}, {0, 0}},
                      EffectCase{"UnknownEffectIsNone", 7, false, 0, {0, 0}, {0, 0}}),
    corvalen::testing::RowName{});

// The label's text on yellow, at the top left of a label as large as the stage.
Image labelOnYellow(int width, int height, const char* text) {
    Stage stage(width, height, yellow);
    addLabel(stage, labelSettings(text), {0, 0, width, height});
    return stage.painted();
}

Image plainText(int width, int height, const std::wstring& text) {
    HFONT font = ui::win32::makeFont(bigSong);
    Image image = textImage(width, height, yellow, font, black, text);
    DeleteObject(font);
    return image;
}

int ascent() {
    HFONT font = ui::win32::makeFont(bigSong);
    HDC screen = GetDC(nullptr);
    HGDIOBJ before = SelectObject(screen, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, before);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    return metrics.tmAscent;
}

TEST_F(TransLabel, ShowsOneAmpersandForTwo) {
    EXPECT_TRUE(labelOnYellow(200, 60, "A&&B") == plainText(200, 60, L"A&B"));
}

TEST_F(TransLabel, HidesASingleAmpersandAndUnderlinesTheNextCharacter) {
    const int baseline = ascent();
    const Image label = labelOnYellow(200, 60, "A&B");
    const RECT letters{0, 0, 200, baseline};
    const RECT below{0, baseline + 1, 200, 60};
    // Down to the baseline the label shows "AB" and no ampersand.
    EXPECT_TRUE(label.part(0, 0, 200, baseline) == plainText(200, 60, L"AB").part(0, 0, 200, baseline));
    // Below it, where "AB" has no ink, runs the underline, under the B alone.
    ASSERT_EQ(inkBounds(plainText(200, 60, L"AB"), below, dark).right, 0);
    const RECT underline = inkBounds(label, below, dark);
    const RECT letterA = inkBounds(plainText(200, 60, L"A"), letters, dark);
    ASSERT_GT(underline.right, 0);
    EXPECT_GT(underline.left, (letterA.left + letterA.right) / 2);
}

TEST_F(TransLabel, DoesNotExpandTabs) {
    // An expanded tab would put the B at the first tab stop, 8 average character widths in.
    HFONT font = ui::win32::makeFont(bigSong);
    HDC screen = GetDC(nullptr);
    HGDIOBJ before = SelectObject(screen, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, before);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    const int tabStop = 8 * metrics.tmAveCharWidth;
    const RECT ink = inkBounds(labelOnYellow(400, 60, "A\tB"), {0, 0, 400, 60}, dark);
    ASSERT_GT(ink.right, 0);
    EXPECT_LT(ink.right, tabStop);
}

enum class Band { Start, Middle, End };

struct LayoutCase {
    const char* name;
    const char* text;
    ui::HorizontalAlignment horizontal;
    ui::VerticalAlignment vertical;
    bool wordWrap;
    Band across;
    Band down;
    bool severalLines;
};

class TransLabelLayout : public Decorations, public ::testing::WithParamInterface<LayoutCase> {};

// Where the ink lies in a label much larger than its text.
TEST_P(TransLabelLayout, PlacesTheTextByAlignmentAndWordWrap) {
    const LayoutCase& c = GetParam();
    constexpr int width = 150;
    constexpr int height = 200;
    Stage stage(width, height, yellow);
    ui::TransLabelSettings settings = labelSettings(c.text);
    settings.horizontal = c.horizontal;
    settings.vertical = c.vertical;
    settings.wordWrap = c.wordWrap;
    addLabel(stage, settings, {0, 0, width, height});

    const RECT ink = inkBounds(stage.painted(), {0, 0, width, height}, dark);
    ASSERT_GT(ink.right, 0);
    const int line = 40;
    EXPECT_EQ(ink.bottom - ink.top > line + 10, c.severalLines) << "ink " << ink.top << " to " << ink.bottom;
    switch (c.down) {
    case Band::Start:
        EXPECT_LT(ink.top, line / 2);
        break;
    case Band::Middle:
        EXPECT_GE(ink.top, (height - line) / 2 - 6);
        EXPECT_LE(ink.bottom, (height + line) / 2 + 6);
        break;
    case Band::End:
        EXPECT_GT(ink.top, height - line - 10);
        break;
    }
    switch (c.across) {
    case Band::Start:
        EXPECT_LT(ink.left, 6);
        break;
    case Band::Middle:
        EXPECT_LE(std::abs((ink.left + ink.right) / 2 - width / 2), 4) << ink.left << " to " << ink.right;
        break;
    case Band::End:
        EXPECT_GT(ink.right, width - 6);
        break;
    }
}

using HA = ui::HorizontalAlignment;
using VA = ui::VerticalAlignment;

INSTANTIATE_TEST_SUITE_P(Layouts, TransLabelLayout,
                         ::testing::Values(
                             // At 40 pixels "ab cd" fits in the 150-pixel label and "ab cd ef gh" does not.
                             LayoutCase{"OneLineAtTheTopLeft", "ab cd", HA::Left, VA::Top, false, Band::Start,
                                        Band::Start, false},
                             LayoutCase{"OneLineCentred", "ab cd", HA::Centre, VA::Centre, false,
                                        Band::Middle, Band::Middle, false},
                             LayoutCase{"OneLineAtTheBottomRight", "ab cd", HA::Right, VA::Bottom, false,
                                        Band::End, Band::End, false},
                             LayoutCase{"WrappedStartsAtTheTopThoughCentred", "ab cd ef gh", HA::Left,
                                        VA::Centre, true, Band::Start, Band::Start, true},
                             LayoutCase{"WrappedStartsAtTheTopThoughAtTheBottom", "ab cd ef gh", HA::Right,
                                        VA::Bottom, true, Band::End, Band::Start, true}),
                         corvalen::testing::RowName{});

TEST_F(TransLabel, NeverGrowsButCutsItsTextAtItsOwnEdge) {
    Stage narrow(200, 100, yellow);
    addLabel(narrow, labelSettings("WWWWWWWW"), {10, 10, 70, 70});
    Stage wide(200, 100, yellow);
    addLabel(wide, labelSettings("WWWWWWWW"), {10, 10, 200, 70});
    const Image cut = narrow.painted();
    const Image whole = wide.painted();
    ASSERT_GT(inkBounds(whole, {0, 0, 200, 100}, dark).right, 100);
    EXPECT_TRUE(cut.part(0, 0, 70, 100) == whole.part(0, 0, 70, 100));
    EXPECT_EQ(inkBounds(cut, {70, 0, 200, 100}, dark).right, 0);
}

// A label over a white group box or picture box, above it in the stacking order as the window's field
// labels are: the white shows around the glyphs after the first paint, after the window was covered and
// uncovered, and after everything was painted at once, top down.
struct BeneathCase {
    const char* name;
    bool groupBox;
};

class TransLabelOver : public Decorations, public ::testing::WithParamInterface<BeneathCase> {};

TEST_P(TransLabelOver, AControlShowsItsWhiteAroundTheGlyphsHoweverTheWindowIsPainted) {
    Stage stage(240, 120, yellow);
    const ui::win32::ControlFrame frame{.parent = stage.window(), .place = {100, 0, 140, 120}};
    HWND beneath =
        GetParam().groupBox
            ? ui::win32::createControl(ui::GroupBoxSettings{.title = "必填项",
                                                            .textColour = ui::rgb(0, 128, 0),
                                                            .background = ui::rgb(255, 255, 255)},
                                       frame)
            : ui::win32::createControl(ui::PicBoxSettings{.background = ui::rgb(255, 255, 255)}, frame);
    ASSERT_NE(beneath, nullptr);
    stage.show(beneath);
    addLabel(stage, labelSettings("MMMM", red), {60, 40, 200, 100});

    const auto check = [](const Image& image) {
        int wrong = 0;
        int ink = 0;
        for (int y = 50; y < 100; ++y)
            for (int x = 110; x < 190; ++x) {
                const double share = coverage(image.at(x, y), white, red);
                if (share < 0 && ++wrong <= 5)
                    ADD_FAILURE() << "at " << x << "," << y << ": " << colourName(image.at(x, y));
                ink += share > 0.9;
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(ink, 50);
    };
    const Image first = stage.painted();
    check(first);

    // Another window over the stage, then gone: the uncovered part is painted by the window system alone.
    HWND cover = CreateWindowExW(WS_EX_TOOLWINDOW, L"Static", L"", WS_POPUP | WS_VISIBLE, 50, 30, 120, 60,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    pumpMessages();
    DestroyWindow(cover);
    pumpMessages();
    const Image uncovered = stage.onScreen();
    check(uncovered);
    EXPECT_TRUE(uncovered == first);

    const Image atOnce = stage.paintedAtOnce();
    check(atOnce);
    EXPECT_TRUE(atOnce == first);
}

INSTANTIATE_TEST_SUITE_P(Controls, TransLabelOver,
                         ::testing::Values(BeneathCase{"GroupBox", true}, BeneathCase{"PicBox", false}),
                         corvalen::testing::RowName{});

// --- Group boxes ---

using GroupBox = Decorations;

ui::GroupBoxSettings greenOnWhite(const char* title) {
    return {.title = title, .textColour = ui::rgb(0, 128, 0), .background = ui::rgb(255, 255, 255)};
}

TEST_F(GroupBox, IsTheSystemsGroupBoxWithItsTitleAndAlignment) {
    Stage stage(200, 140, yellow);
    for (const auto& [alignment, style] : {std::pair{ui::HorizontalAlignment::Left, BS_LEFT},
                                           std::pair{ui::HorizontalAlignment::Centre, BS_CENTER},
                                           std::pair{ui::HorizontalAlignment::Right, BS_RIGHT}}) {
        ui::GroupBoxSettings settings = greenOnWhite("必填项");
        settings.titleAlignment = alignment;
        HWND box = ui::win32::createControl(
            settings, ui::win32::ControlFrame{.parent = stage.window(), .place = {336, 64, 168, 176}});
        ASSERT_NE(box, nullptr);
        wchar_t className[16] = {};
        GetClassNameW(box, className, 16);
        EXPECT_EQ(std::wstring(className), L"Button");
        const auto styles = static_cast<DWORD>(GetWindowLongPtrW(box, GWL_STYLE));
        EXPECT_EQ(styles & BS_TYPEMASK, static_cast<DWORD>(BS_GROUPBOX));
        EXPECT_EQ(styles & BS_CENTER, static_cast<DWORD>(style));
        EXPECT_EQ(styles & (WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE),
                  static_cast<DWORD>(WS_CHILD | WS_CLIPSIBLINGS));
        EXPECT_EQ(GetWindowLongPtrW(box, GWL_EXSTYLE), 0);
        wchar_t title[16] = {};
        GetWindowTextW(box, title, 16);
        EXPECT_EQ(std::wstring(title), L"必填项");
        DestroyWindow(box);
    }
}

// The title is drawn in the settings' font, made for the box at its creation and deleted with it; no face:
// the shared default GUI font.
TEST_F(GroupBox, TitleHasTheSettingsFont) {
    Stage stage(200, 140, yellow);
    ui::GroupBoxSettings settings = greenOnWhite("必填项");
    HWND box = ui::win32::createControl(
        settings, ui::win32::ControlFrame{.parent = stage.window(), .place = {10, 10, 168, 112}});
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)), GetStockObject(DEFAULT_GUI_FONT));
    DestroyWindow(box);

    settings.font = bigSong;
    box = ui::win32::createControl(
        settings, ui::win32::ControlFrame{.parent = stage.window(), .place = {10, 10, 168, 112}});
    ASSERT_NE(box, nullptr);
    const auto made = reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0));
    LOGFONTW font{};
    ASSERT_EQ(GetObjectW(made, sizeof(font), &font), static_cast<int>(sizeof(font)));
    EXPECT_EQ(std::wstring(font.lfFaceName), L"宋体");
    EXPECT_EQ(font.lfHeight, -40);
    EXPECT_EQ(font.lfWeight, 700);
    DestroyWindow(box);
    EXPECT_EQ(GetObjectType(made), 0u); // the font made for the box went with it
}

// Asked by the window system or by the theme, through its parent, the box gives its own colours.
TEST_F(GroupBox, AnswersTheColourQueryAboutItselfWithItsColours) {
    Stage stage(200, 140, yellow);
    HWND box = ui::win32::createControl(
        greenOnWhite("计算结果"),
        ui::win32::ControlFrame{.parent = stage.window(), .place = {10, 10, 168, 112}});
    ASSERT_NE(box, nullptr);
    HDC dc = GetDC(box);
    for (const UINT message : {WM_CTLCOLORBTN, WM_CTLCOLORSTATIC}) {
        SetTextColor(dc, RGB(1, 2, 3));
        SetBkColor(dc, RGB(4, 5, 6));
        const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
            stage.window(), message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(box)));
        ASSERT_NE(brush, nullptr);
        LOGBRUSH logical{};
        GetObjectW(brush, sizeof(logical), &logical);
        EXPECT_EQ(logical.lbColor, white);
        EXPECT_EQ(GetTextColor(dc), RGB(0, 128, 0));
        EXPECT_EQ(GetBkColor(dc), white);
    }
    ReleaseDC(box, dc);
}

// An edit box placed in the box keeps its own colours, and the window hears its notifications.
TEST_F(GroupBox, AnswersForItsChildrenAndPassesTheirNotificationsOn) {
    Stage stage(200, 140, yellow);
    HWND box = ui::win32::createControl(
        greenOnWhite("必填项"), ui::win32::ControlFrame{.parent = stage.window(), .place = {0, 0, 168, 120}});
    ASSERT_NE(box, nullptr);
    stage.show(box);
    HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"Edit", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 48,
                                24, 96, 24, box, reinterpret_cast<HMENU>(static_cast<INT_PTR>(7)),
                                GetModuleHandleW(nullptr), nullptr);
    ui::win32::setChildColours(edit, {ui::rgb(0, 0, 0), ui::rgb(0, 0, 255)});
    const Image image = stage.painted();
    EXPECT_EQ(colourName(image.at(48 + 60, 24 + 12)), colourName(blue));
    // The box's own interior is its white brush.
    EXPECT_EQ(colourName(image.at(20, 100)), colourName(white));

    SetWindowTextW(edit, L"1.5");
    pumpMessages();
    const auto commands = stage.commands();
    const bool changeHeard = std::any_of(commands.begin(), commands.end(), [&](const auto& command) {
        return LOWORD(command.first) == 7 && HIWORD(command.first) == EN_CHANGE &&
               reinterpret_cast<HWND>(command.second) == edit;
    });
    EXPECT_TRUE(changeHeard);
}

// --- Pictures and picture boxes ---

// A BMP file of one colour, 24 bits per pixel, bottom-up.
std::vector<std::byte> solidBmp(int width, int height, COLORREF colour) {
    const int stride = (width * 3 + 3) / 4 * 4;
    const std::uint32_t dataSize = static_cast<std::uint32_t>(stride * height);
    std::vector<std::byte> bytes;
    const auto put = [&](std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i)
            bytes.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFF));
    };
    put('B' | ('M' << 8), 2);
    put(54 + dataSize, 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(static_cast<std::uint32_t>(width), 4);
    put(static_cast<std::uint32_t>(height), 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(dataSize, 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            put(GetBValue(colour), 1);
            put(GetGValue(colour), 1);
            put(GetRValue(colour), 1);
        }
        put(0, stride - width * 3);
    }
    return bytes;
}

std::uint32_t crc32(const std::vector<std::byte>& data, std::size_t from) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::size_t i = from; i < data.size(); ++i) {
        crc ^= static_cast<std::uint8_t>(data[i]);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG file of one colour, RGB, its image data in stored (uncompressed) deflate blocks.
std::vector<std::byte> solidPng(int width, int height, COLORREF colour) {
    std::vector<std::byte> raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(std::byte{0});
        for (int x = 0; x < width; ++x) {
            raw.push_back(static_cast<std::byte>(GetRValue(colour)));
            raw.push_back(static_cast<std::byte>(GetGValue(colour)));
            raw.push_back(static_cast<std::byte>(GetBValue(colour)));
        }
    }
    std::vector<std::byte> zlib{std::byte{0x78}, std::byte{0x01}};
    for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const std::size_t length = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + length >= raw.size();
        zlib.push_back(std::byte{static_cast<std::uint8_t>(last ? 1 : 0)});
        for (const std::uint16_t v :
             {static_cast<std::uint16_t>(length), static_cast<std::uint16_t>(~length)}) {
            zlib.push_back(static_cast<std::byte>(v & 0xFF));
            zlib.push_back(static_cast<std::byte>(v >> 8));
        }
        zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                    raw.begin() + static_cast<std::ptrdiff_t>(at + length));
        if (last)
            break;
    }
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::byte value : raw) {
        a = (a + static_cast<std::uint8_t>(value)) % 65521;
        b = (b + a) % 65521;
    }
    const std::uint32_t adler = (b << 16) | a;
    for (int shift = 24; shift >= 0; shift -= 8)
        zlib.push_back(static_cast<std::byte>((adler >> shift) & 0xFF));

    std::vector<std::byte> png;
    for (const int v : {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A})
        png.push_back(static_cast<std::byte>(v));
    const auto big = [&](std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            png.push_back(static_cast<std::byte>((value >> shift) & 0xFF));
    };
    const auto chunk = [&](const char* type, const std::vector<std::byte>& data) {
        big(static_cast<std::uint32_t>(data.size()));
        const std::size_t start = png.size();
        for (int i = 0; i < 4; ++i)
            png.push_back(static_cast<std::byte>(type[i]));
        png.insert(png.end(), data.begin(), data.end());
        big(crc32(png, start));
    };
    std::vector<std::byte> header;
    for (const std::uint32_t v : {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)})
        for (int shift = 24; shift >= 0; shift -= 8)
            header.push_back(static_cast<std::byte>((v >> shift) & 0xFF));
    for (const int v : {8, 2, 0, 0, 0})
        header.push_back(static_cast<std::byte>(v));
    chunk("IHDR", header);
    chunk("IDAT", zlib);
    chunk("IEND", {});
    return png;
}

std::vector<std::byte> fileBytes(const char* relative) {
    std::ifstream file(std::string(CORVALEN_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::vector<char> chars((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::byte> bytes(chars.size());
    std::memcpy(bytes.data(), chars.data(), chars.size());
    return bytes;
}

struct DecodeCase {
    const char* name;
    std::vector<std::byte> bytes;
    SIZE size;
};

class PictureDecoding : public Decorations, public ::testing::WithParamInterface<DecodeCase> {};

TEST_P(PictureDecoding, GivesTheFirstFrameAtItsSize) {
    const auto picture = ui::win32::decodePicture(GetParam().bytes);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->size().width, GetParam().size.cx);
    EXPECT_EQ(picture->size().height, GetParam().size.cy);
    BITMAP bitmap{};
    ASSERT_EQ(GetObjectW(picture->bitmap(), sizeof(bitmap), &bitmap), static_cast<int>(sizeof(bitmap)));
    EXPECT_EQ(bitmap.bmBitsPixel, 32);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureDecoding,
    ::testing::Values(DecodeCase{"Bmp", solidBmp(7, 3, green), {7, 3}},
                      DecodeCase{"Png", solidPng(5, 9, green), {5, 9}},
                      // The pictures of the window's two picture boxes, and of its button.
                      DecodeCase{"VesselDrawing", fileBytes("resources/vessel_drawing.gif"), {320, 180}},
                      DecodeCase{"SymbolLegend", fileBytes("resources/symbol_legend.gif"), {310, 190}},
                      DecodeCase{"StartButton", fileBytes("resources/start_button.jpg"), {168, 56}}),
    corvalen::testing::RowName{});

struct BrokenPicture {
    const char* name;
    std::vector<std::byte> bytes;
};

std::vector<std::byte> bytesOf(std::string_view text) {
    std::vector<std::byte> bytes(text.size());
    std::memcpy(bytes.data(), text.data(), text.size());
    return bytes;
}

std::vector<std::byte> cutShort(std::vector<std::byte> bytes, std::size_t keep) {
    bytes.resize(keep);
    return bytes;
}

class UndecodablePicture : public Decorations, public ::testing::WithParamInterface<BrokenPicture> {};

TEST_P(UndecodablePicture, LeavesThePictureBoxWithItsBackgroundOnly) {
    EXPECT_FALSE(ui::win32::decodePicture(GetParam().bytes).has_value());
    Stage stage(40, 30, yellow);
    for (const ui::PicBoxDisplay display :
         {ui::PicBoxDisplay::NaturalSize, ui::PicBoxDisplay::Stretched, ui::PicBoxDisplay::ShrunkToFit}) {
        HWND box = ui::win32::createControl(
            ui::PicBoxSettings{.picture = "test", .background = colour(red), .display = display},
            ui::win32::ControlFrame{.parent = stage.window(), .place = {0, 0, 30, 20}}, GetParam().bytes);
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(ui::win32::picBoxHasPicture(box));
        stage.show(box);
        const Image image = stage.painted();
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x)
                ASSERT_EQ(image.at(x, y), red) << x << "," << y;
        DestroyWindow(box);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, UndecodablePicture,
    ::testing::Values(BrokenPicture{"NoBytes", {}}, BrokenPicture{"NotAPicture", bytesOf("not a picture")},
                      BrokenPicture{"GifHeaderOnly", bytesOf(std::string_view("GIF89a\x08\x00\x08\x00", 10))},
                      BrokenPicture{"PngCutShort", cutShort(solidPng(8, 8, green), 40)}),
    corvalen::testing::RowName{});

// Every pixel of `area` is `inside` within `picture` and `outside` elsewhere.
void expectPicture(const Image& image, RECT area, RECT picture, COLORREF inside, COLORREF outside) {
    int wrong = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const POINT p{x, y};
            const COLORREF expected = PtInRect(&picture, p) ? inside : outside;
            if (image.at(x, y) != expected && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " should be " << colourName(expected)
                              << " but is " << colourName(image.at(x, y));
        }
    EXPECT_EQ(wrong, 0);
}

struct DisplayCase {
    const char* name;
    ui::PicBoxDisplay display;
    SIZE picture;
    SIZE box;
    RECT expected; // where the picture shows
};

class PicBoxDisplay : public Decorations, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(PicBoxDisplay, PlacesThePictureOnTheBackground) {
    const DisplayCase& c = GetParam();
    Stage stage(c.box.cx + 10, c.box.cy + 10, yellow);
    HWND box = ui::win32::createControl(
        ui::PicBoxSettings{.picture = "test", .background = colour(red), .display = c.display},
        ui::win32::ControlFrame{.parent = stage.window(),
                                .place = {0, 0, static_cast<int>(c.box.cx), static_cast<int>(c.box.cy)}},
        solidBmp(c.picture.cx, c.picture.cy, green));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(ui::win32::picBoxHasPicture(box));
    stage.show(box);
    expectPicture(stage.painted(), {0, 0, c.box.cx, c.box.cy}, c.expected, green, red);
}

using Mode = ui::PicBoxDisplay;

INSTANTIATE_TEST_SUITE_P(
    Modes, PicBoxDisplay,
    ::testing::Values(
        DisplayCase{"NaturalSizeAtTheTopLeft", Mode::NaturalSize, {20, 10}, {30, 30}, {0, 0, 20, 10}},
        DisplayCase{"NaturalSizeCutWhereItDoesNotFit", Mode::NaturalSize, {40, 20}, {30, 30}, {0, 0, 30, 20}},
        DisplayCase{"StretchedToTheBox", Mode::Stretched, {20, 10}, {30, 30}, {0, 0, 30, 30}},
        DisplayCase{
            "ShrunkToFitNeverEnlargesAndCentres", Mode::ShrunkToFit, {20, 10}, {31, 31}, {5, 10, 25, 20}},
        DisplayCase{"ShrunkToFitByTheWidth", Mode::ShrunkToFit, {40, 20}, {30, 30}, {0, 7, 30, 22}},
        // The window's picture boxes: 图片框1 cuts the bottom 4 rows of its 320 × 180 drawing,
        // 图片框2 leaves a 2-pixel strip of its background right of and below its 310 × 190 legend.
        DisplayCase{"ASmallerBoxCutsTheDrawing", Mode::NaturalSize, {320, 180}, {320, 176}, {0, 0, 320, 176}},
        DisplayCase{
            "ALargerBoxShowsItsBackground", Mode::NaturalSize, {310, 190}, {312, 192}, {0, 0, 310, 190}}),
    corvalen::testing::RowName{});

TEST_F(Decorations, PicBoxIsAWindowWithoutBackgroundBrushOrExtendedStyle) {
    Stage stage(40, 40, yellow);
    HWND box = ui::win32::createControl(
        ui::PicBoxSettings{}, ui::win32::ControlFrame{.parent = stage.window(), .place = {0, 0, 24, 20}},
        solidBmp(4, 4, green));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtrW(box, GWL_STYLE)),
              static_cast<DWORD>(WS_CHILD | WS_CLIPSIBLINGS));
    EXPECT_EQ(GetWindowLongPtrW(box, GWL_EXSTYLE), 0);
    EXPECT_EQ(GetClassLongPtrW(box, GCLP_HBRBACKGROUND), 0);
    EXPECT_EQ(reinterpret_cast<HCURSOR>(GetClassLongPtrW(box, GCLP_HCURSOR)),
              LoadCursorW(nullptr, IDC_ARROW));
}

// Each ring of a border from the outside in, as the system colours of its top-left and bottom-right lines.
struct BorderCase {
    const char* name;
    ui::PicBoxBorder border;
    std::vector<std::pair<int, int>> rings;
};

class PicBoxBorder : public Decorations, public ::testing::WithParamInterface<BorderCase> {};

TEST_P(PicBoxBorder, DrawsItsRingsInTheSystemColoursAndThePictureInside) {
    const BorderCase& c = GetParam();
    Stage stage(40, 40, yellow);
    HWND box = ui::win32::createControl(
        ui::PicBoxSettings{.picture = "test", .border = c.border, .background = colour(red)},
        ui::win32::ControlFrame{.parent = stage.window(), .place = {0, 0, 24, 20}}, solidBmp(4, 4, green));
    ASSERT_NE(box, nullptr);
    stage.show(box);
    const Image image = stage.painted();
    const int width = static_cast<int>(c.rings.size());
    for (int k = 0; k < width; ++k) {
        SCOPED_TRACE(k);
        const COLORREF topLeft = GetSysColor(c.rings[k].first);
        const COLORREF bottomRight = GetSysColor(c.rings[k].second);
        EXPECT_EQ(image.at(12, k), topLeft);
        EXPECT_EQ(image.at(k, 10), topLeft);
        EXPECT_EQ(image.at(12, 19 - k), bottomRight);
        EXPECT_EQ(image.at(23 - k, 10), bottomRight);
    }
    expectPicture(image, {width, width, 24 - width, 20 - width}, {width, width, width + 4, width + 4}, green,
                  red);
}

INSTANTIATE_TEST_SUITE_P(
    Borders, PicBoxBorder,
    ::testing::Values(
        BorderCase{"None", ui::PicBoxBorder::None, {}},
        BorderCase{"SunkenEdge",
                   ui::PicBoxBorder::Sunken,
                   {{COLOR_3DSHADOW, COLOR_3DHIGHLIGHT}, {COLOR_3DDKSHADOW, COLOR_3DLIGHT}}},
        BorderCase{"RaisedDoubleFrame",
                   ui::PicBoxBorder::RaisedDouble,
                   {{COLOR_3DLIGHT, COLOR_3DDKSHADOW},
                    {COLOR_3DHIGHLIGHT, COLOR_3DSHADOW},
                    {COLOR_3DFACE, COLOR_3DFACE}}},
        BorderCase{"ThinSunkenEdge", ui::PicBoxBorder::ThinSunken, {{COLOR_3DSHADOW, COLOR_3DHIGHLIGHT}}},
        BorderCase{"SunkenEdgeInsideARaisedDoubleFrame",
                   ui::PicBoxBorder::SunkenInRaisedDouble,
                   {{COLOR_3DLIGHT, COLOR_3DDKSHADOW},
                    {COLOR_3DHIGHLIGHT, COLOR_3DSHADOW},
                    {COLOR_3DFACE, COLOR_3DFACE},
                    {COLOR_3DSHADOW, COLOR_3DHIGHLIGHT},
                    {COLOR_3DDKSHADOW, COLOR_3DLIGHT}}},
        BorderCase{"ThinLine", ui::PicBoxBorder::ThinLine, {{COLOR_WINDOWFRAME, COLOR_WINDOWFRAME}}},
        BorderCase{"UnknownStyleIsNone", static_cast<ui::PicBoxBorder>(9), {}}),
    corvalen::testing::RowName{});

// --- Fonts ---

using Font = Decorations;

TEST_F(Font, IsMadeWithTheSettingsFaceHeightAndStyle) {
    HFONT font = ui::win32::makeFont({.face = "宋体",
                                      .pixelHeight = 21,
                                      .weight = 700,
                                      .italic = true,
                                      .underline = true,
                                      .strikeOut = true});
    ASSERT_FALSE(ui::win32::isDefaultGuiFont(font));
    LOGFONTW made{};
    ASSERT_EQ(GetObjectW(font, sizeof(made), &made), static_cast<int>(sizeof(made)));
    DeleteObject(font);
    EXPECT_EQ(std::wstring(made.lfFaceName), L"宋体");
    EXPECT_EQ(made.lfHeight, -21); // the character height, without internal leading
    EXPECT_EQ(made.lfWeight, 700);
    EXPECT_TRUE(made.lfItalic);
    EXPECT_TRUE(made.lfUnderline);
    EXPECT_TRUE(made.lfStrikeOut);
    EXPECT_EQ(made.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(made.lfOutPrecision, OUT_DEFAULT_PRECIS);
    EXPECT_EQ(made.lfClipPrecision, CLIP_DEFAULT_PRECIS);
    EXPECT_EQ(made.lfQuality, PROOF_QUALITY);
    EXPECT_EQ(made.lfPitchAndFamily, DEFAULT_PITCH);
}

struct FallbackCase {
    const char* name;
    ui::FontSetting setting;
};

class FontFallback : public Decorations, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(FontFallback, IsTheDefaultGuiFont) {
    HFONT font = ui::win32::makeFont(GetParam().setting);
    EXPECT_EQ(font, static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, FontFallback,
    ::testing::Values(FallbackCase{"NoFace", {.face = "", .pixelHeight = 21}},
                      FallbackCase{"NoHeight", {.face = "宋体", .pixelHeight = 0}},
                      FallbackCase{"NoWeight", {.face = "宋体", .pixelHeight = 21, .weight = 0}},
                      FallbackCase{"WeightAbove1000", {.face = "宋体", .pixelHeight = 21, .weight = 1001}}),
    corvalen::testing::RowName{});

} // namespace
} // namespace decorationtest
