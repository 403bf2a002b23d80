// The main window and its nineteen controls as the user meets them: the window's frame, place and look;
// the controls' names, kinds, parents, places, styles, stacking, focus and pointers.
#include "window_fixture.h"

#include "ui/win32/window/main_window.h"

#include "main_window_values.h"

#include <algorithm>
#include <string>
#include <vector>

namespace win32test {
namespace {

using uishared::Kind;
using ExpectedControl = uishared::Control;

// In definition order, which is also the stacking order from the top down.
constexpr auto& expectedControls = uishared::controls;

std::wstring className(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

ui::Rect placeInParent(HWND control) {
    RECT place{};
    GetWindowRect(control, &place);
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    return {place.left, place.top, place.right - place.left, place.bottom - place.top};
}

LONG_PTR style(HWND window) {
    return GetWindowLongPtrW(window, GWL_STYLE);
}

LONG_PTR extendedStyle(HWND window) {
    return GetWindowLongPtrW(window, GWL_EXSTYLE);
}

HFONT fontOf(HWND window) {
    return reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
}

HFONT defaultGuiFont() {
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// The cursor a window shows over its client area, asked as the mouse asks it.
HCURSOR cursorOver(HWND window) {
    SetCursor(nullptr);
    SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor();
}

ui::Size bitmapSize(HBITMAP bitmap) {
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    return {info.bmWidth, std::abs(info.bmHeight)};
}

using MainWindowControls = WindowTest;

TEST_F(MainWindowControls, HaveTheirNamesKindsParentsAndPlaces) {
    for (const ExpectedControl& expected : expectedControls) {
        SCOPED_TRACE(expected.name);
        const HWND control = mainWindow().control(expected.name);
        ASSERT_NE(control, nullptr);
        const HWND parent = *expected.parent ? mainWindow().control(expected.parent) : mainWindow().handle();
        EXPECT_EQ(GetParent(control), parent);
        EXPECT_EQ(placeInParent(control), expected.place);
        EXPECT_TRUE(IsWindowVisible(control));
        EXPECT_TRUE(IsWindowEnabled(control));
        EXPECT_EQ(style(control) & WS_CHILD, WS_CHILD);

        switch (expected.kind) {
        case Kind::NumberBox:
        case Kind::ResultBox:
            EXPECT_EQ(className(control), L"Edit");
            EXPECT_EQ(style(control) & (WS_TABSTOP | WS_CLIPSIBLINGS | ES_AUTOHSCROLL),
                      WS_TABSTOP | WS_CLIPSIBLINGS | ES_AUTOHSCROLL);
            EXPECT_EQ(style(control) & (ES_CENTER | ES_RIGHT | ES_MULTILINE | ES_NOHIDESEL | ES_PASSWORD), 0);
            EXPECT_EQ((style(control) & ES_READONLY) != 0, expected.kind == Kind::ResultBox);
            EXPECT_EQ(extendedStyle(control) & WS_EX_CLIENTEDGE, WS_EX_CLIENTEDGE);
            EXPECT_EQ(windowText(control), L"");
            EXPECT_EQ(selection(control), (Selection{0, 0}));
            EXPECT_EQ(fontOf(control), defaultGuiFont());
            EXPECT_EQ(cursorOver(control), LoadCursorW(nullptr, IDC_IBEAM));
            break;
        case Kind::Button:
            EXPECT_EQ(className(control), L"Button");
            EXPECT_EQ(style(control) & BS_TYPEMASK, BS_PUSHBUTTON); // not the default button
            EXPECT_EQ(style(control) & BS_BITMAP, BS_BITMAP);
            EXPECT_EQ(style(control) & WS_TABSTOP, 0); // takes a click, but is no tab stop
            EXPECT_EQ(windowText(control), L"开始计算");
            EXPECT_EQ(fontOf(control), defaultGuiFont());
            EXPECT_EQ(cursorOver(control), LoadCursorW(nullptr, IDC_HAND));
            break;
        case Kind::Decoration:
            EXPECT_NE(className(control), L"Edit");
            EXPECT_EQ(style(control) & WS_TABSTOP, 0);
            break;
        }
    }
}

TEST_F(MainWindowControls, TheButtonShowsTheStartPictureAtItsFullSize) {
    const auto picture =
        reinterpret_cast<HBITMAP>(SendMessageW(control("按钮1"), BM_GETIMAGE, IMAGE_BITMAP, 0));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(bitmapSize(picture), (ui::Size{168, 56})); // start_button.jpg
}

// The controls of one parent from the top of its stack down.
std::vector<std::string> stackFromTop(const ui::win32::MainWindow& window, HWND parent) {
    std::vector<std::string> names;
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        std::string name = "(unknown)";
        for (const ExpectedControl& control : expectedControls)
            if (window.control(control.name) == child)
                name = control.name;
        names.push_back(name);
    }
    return names;
}

std::vector<std::string> expectedStack(const char* parent) {
    std::vector<std::string> names;
    for (const ExpectedControl& control : expectedControls)
        if (std::string(control.parent) == parent)
            names.push_back(control.name);
    return names;
}

TEST_F(MainWindowControls, StackInDefinitionOrderWithTheFirstOnTop) {
    EXPECT_EQ(stackFromTop(mainWindow(), mainWindow().handle()), expectedStack(""));
    EXPECT_EQ(stackFromTop(mainWindow(), control("分组框1")), expectedStack("分组框1"));
    EXPECT_TRUE(stackFromTop(mainWindow(), control("分组框2")).empty());
}

TEST_F(MainWindowControls, ControlsInTheGroupBoxLieAtTheirWindowPlaces) {
    for (const auto& [name, topLeft] : uishared::groupBoxControlsInTheWindow) {
        RECT outer{};
        GetWindowRect(control(name), &outer);
        MapWindowPoints(HWND_DESKTOP, mainWindow().handle(), reinterpret_cast<POINT*>(&outer), 2);
        EXPECT_EQ(outer.left, topLeft.x) << name;
        EXPECT_EQ(outer.top, topLeft.y) << name;
    }
}

TEST_F(MainWindowControls, FocusStartsInTheRadiusBoxWithTheCaretAtItsStart) {
    EXPECT_EQ(GetActiveWindow(), mainWindow().handle());
    EXPECT_EQ(focusedName(mainWindow()), "编辑框r");
    EXPECT_EQ(selection(control("编辑框r")), (Selection{0, 0}));
}

TEST_F(MainWindowControls, TheButtonTakesTheFocusWhenClicked) {
    const HWND button = control("按钮1");
    SendMessageW(button, BM_CLICK, 0, 0);
    pumpMessages();
    EXPECT_EQ(GetFocus(), button);
}

TEST_F(MainWindowControls, ResizingTheWindowMovesNoControl) {
    for (const auto& [width, height] : {std::pair{900, 700}, std::pair{200, 150},
                                        std::pair{uishared::outerSize.width, uishared::outerSize.height}}) {
        SetWindowPos(mainWindow().handle(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
        pumpMessages();
        for (const ExpectedControl& expected : expectedControls)
            EXPECT_EQ(placeInParent(mainWindow().control(expected.name)), expected.place)
                << expected.name << " at window size " << width << "x" << height;
    }
}

using MainWindowFrame = WindowTest;

TEST_F(MainWindowFrame, IsCentredOnThePrimaryScreenAt522By498) {
    RECT outer{};
    GetWindowRect(mainWindow().handle(), &outer);
    const auto [width, height] = uishared::outerSize;
    EXPECT_EQ(outer.right - outer.left, width);
    EXPECT_EQ(outer.bottom - outer.top, height);
    // Half the spare space of the whole screen on each side, truncated: {251, 135} on 1024 x 768.
    EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - width) / 2);
    EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - height) / 2);
}

TEST_F(MainWindowFrame, HasTheTitleASizeableFrameAndOnlyTheWindowMenuAndCloseButton) {
    const HWND window = mainWindow().handle();
    EXPECT_EQ(windowText(window), L"Corvalen——Peltramo论坛作品");
    const LONG_PTR frame = style(window);
    EXPECT_EQ(frame & (WS_CAPTION | WS_SYSMENU | WS_THICKFRAME), WS_CAPTION | WS_SYSMENU | WS_THICKFRAME);
    EXPECT_EQ(frame & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CHILD | WS_POPUP), 0);
    EXPECT_EQ(extendedStyle(window) & (WS_EX_TOPMOST | WS_EX_TOOLWINDOW), 0);
    EXPECT_EQ(GetParent(window), nullptr);
    EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr);
}

TEST_F(MainWindowFrame, HasAWhiteBackgroundTheArrowTheDefaultGuiFontAndTheProgramIconInBothSizes) {
    const HWND window = mainWindow().handle();
    EXPECT_EQ(GetClassLongPtrW(window, GCLP_HBRBACKGROUND),
              reinterpret_cast<LONG_PTR>(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(cursorOver(window), LoadCursorW(nullptr, IDC_ARROW));
    EXPECT_EQ(fontOf(window), defaultGuiFont());

    UpdateWindow(window);
    HDC dc = GetDC(window);
    EXPECT_EQ(GetPixel(dc, 2, 2), RGB(255, 255, 255)); // no control lies there
    ReleaseDC(window, dc);

    for (const auto& [slot, metric] :
         {std::pair{GCLP_HICON, SM_CXICON}, std::pair{GCLP_HICONSM, SM_CXSMICON}}) {
        const auto icon = reinterpret_cast<HICON>(GetClassLongPtrW(window, slot));
        ASSERT_NE(icon, nullptr) << metric;
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        EXPECT_EQ(bitmapSize(info.hbmColor).width, GetSystemMetrics(metric));
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
}

} // namespace
} // namespace win32test
