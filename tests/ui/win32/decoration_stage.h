// A stage for the decorations' tests: a borderless top-level window at the screen's top-left corner, in
// one colour, that answers the control-colour query of its children the way the main window does, and
// the pictures of what it shows.
#pragma once

#include <objbase.h>
#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace decorationtest {

// Initialises COM on the test thread for WIC, for the lifetime of the test.
class ComForTest {
public:
    ComForTest() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~ComForTest() { CoUninitialize(); }
    ComForTest(const ComForTest&) = delete;
    ComForTest& operator=(const ComForTest&) = delete;
};

// What a window showed, pixel by pixel.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;

    COLORREF at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Image part(int left, int top, int w, int h) const;
    friend bool operator==(const Image&, const Image&) = default;
};

std::string colourName(COLORREF colour);

class Stage {
public:
    Stage(int width, int height, COLORREF background);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    HWND window() const { return window_; }

    // A plain child window in one colour, below the controls added after it.
    HWND addPanel(RECT place, COLORREF colour);

    // The WM_COMMAND messages the window received, as (wParam, lParam), oldest first.
    std::vector<std::pair<WPARAM, LPARAM>> commands() const;

    // Shows a control made by a kind's createControl on top of its siblings.
    void show(HWND control);

    // Everything painted anew through the message loop, then the window's client area as it is on the
    // screen. The loop paints a window with WS_EX_TRANSPARENT after its siblings beneath it.
    Image painted();
    // Everything painted anew at once (RDW_UPDATENOW): each window before its children.
    Image paintedAtOnce();
    // The client area as it is on the screen now, after the pending paints.
    Image onScreen();

private:
    HWND window_ = nullptr;
    HBRUSH background_ = nullptr;
    std::vector<HBRUSH> panelBrushes_;
    std::vector<std::pair<WPARAM, LPARAM>> commands_;
};

// Writes the image as a binary PPM file, to look at.
void saveImage(const Image& image, const std::string& path);

// Handles every message waiting on the thread.
void pumpMessages();

// `text` drawn with TextOutW at the top left of an image of `width` × `height` in `background`, in
// `font` and `colour`: a picture of the text made without the code under test.
Image textImage(int width, int height, COLORREF background, HFONT font, COLORREF colour,
                const std::wstring& text);

// The smallest rectangle holding every pixel of `area` for which `ink` is true; empty when none.
template <typename Ink> RECT inkBounds(const Image& image, RECT area, Ink ink) {
    RECT bounds{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (ink(image.at(x, y))) {
                bounds.left = std::min<LONG>(bounds.left, x);
                bounds.top = std::min<LONG>(bounds.top, y);
                bounds.right = std::max<LONG>(bounds.right, x + 1);
                bounds.bottom = std::max<LONG>(bounds.bottom, y + 1);
            }
    if (bounds.left >= bounds.right)
        return RECT{0, 0, 0, 0};
    return bounds;
}

// Dark ink: black text on a light background.
bool dark(COLORREF colour);

// How far `pixel` has gone from `beneath` towards `ink`, 0 to 1, by its part that has gone least: an
// antialiased edge blends each of red, green and blue on its own (gamma-corrected, not in proportion).
// -1 when a part lies outside the way from `beneath` to `ink`: something else was painted there.
double coverage(COLORREF pixel, COLORREF beneath, COLORREF ink);

} // namespace decorationtest
