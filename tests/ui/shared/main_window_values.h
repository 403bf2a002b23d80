// The main window as the user should find it, whatever draws it: its nineteen controls with their kinds,
// parents and places, its outer size, and the worked examples of one calculation. The values are written
// out here by hand, once for the tests of every front-end and of the core; they are what the program's
// definition must produce, so they are never read from it.
#pragma once

#include "ui/core/rules/geometry.h"

#include "row_names.h"

namespace uishared {

// A table row prints as its name in a failure message.
using corvalen::testing::PrintTo;

enum class Kind { NumberBox, ResultBox, Button, Decoration };

struct Control {
    const char* name;
    Kind kind;
    const char* parent; // "" for the window
    ui::Rect place;     // left, top, width, height, relative to the parent's client area
};

// In definition order, which is also the stacking order from the top down.
inline constexpr Control controls[] = {
    {"透明标签8", Kind::Decoration, "", {0, 440, 520, 24}},
    {"透明标签7", Kind::Decoration, "", {16, -8, 488, 80}},
    {"编辑框Vh", Kind::ResultBox, "", {384, 384, 96, 24}},
    {"透明标签6", Kind::Decoration, "", {352, 384, 32, 24}},
    {"编辑框V", Kind::ResultBox, "", {384, 344, 96, 24}},
    {"透明标签5", Kind::Decoration, "", {352, 344, 32, 24}},
    {"编辑框hi", Kind::NumberBox, "", {384, 184, 96, 24}},
    {"透明标签4", Kind::Decoration, "", {352, 184, 32, 24}},
    {"编辑框h", Kind::NumberBox, "", {384, 152, 96, 24}},
    {"透明标签3", Kind::Decoration, "", {352, 144, 32, 32}},
    {"编辑框L", Kind::NumberBox, "", {384, 120, 96, 24}},
    {"透明标签2", Kind::Decoration, "", {352, 112, 32, 32}},
    {"编辑框r", Kind::NumberBox, "分组框1", {48, 24, 96, 24}},
    {"透明标签1", Kind::Decoration, "分组框1", {16, 16, 32, 32}},
    {"按钮1", Kind::Button, "", {336, 248, 168, 56}},
    {"分组框2", Kind::Decoration, "", {336, 312, 168, 112}},
    {"分组框1", Kind::Decoration, "", {336, 64, 168, 176}},
    {"图片框2", Kind::Decoration, "", {16, 240, 312, 192}},
    {"图片框1", Kind::Decoration, "", {8, 56, 320, 176}},
};

// The top-left corners of the controls in 分组框1, in the window's client area.
struct WindowCorner {
    const char* name;
    ui::Point topLeft;
};

inline constexpr WindowCorner groupBoxControlsInTheWindow[] = {
    {"编辑框r", {384, 88}},
    {"透明标签1", {352, 80}},
};

// The window's outer size, frame and title bar included.
inline constexpr ui::Size outerSize{522, 498};

// One calculation: the texts typed into the four boxes, and the texts the two result boxes then show.
struct WorkedExample {
    const char* name;
    const char* r;
    const char* L;
    const char* h;
    const char* hi;
    const char* V;
    const char* Vh;
};

inline constexpr WorkedExample halfFullUnitVessel{
    "HalfFullUnitVessel", "1", "1", "1", "0.5", "5.23599", "2.61799"};
inline constexpr WorkedExample partlyFilled{"PartlyFilled", "1.5", "6", "1.2", "0.375", "44.17865", "16.464"};
inline constexpr WorkedExample flatHeads{"FlatHeads", "2", "10", "1", "0", "125.66371", "24.56739"};
inline constexpr WorkedExample emptyRadius{"EmptyRadius", "", "1", "1", "0.5", "-1.#IND", "-1.#IND"};

inline constexpr WorkedExample workedExamples[] = {halfFullUnitVessel, partlyFilled, flatHeads, emptyRadius};

} // namespace uishared
