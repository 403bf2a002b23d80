// Where the window opens.
#pragma once

#include "ui/core/rules/geometry.h"

namespace ui {

// The outer rectangle (frame and title bar included) of a window of `outer` size centred on `screen`:
// each offset is half the spare space, truncated toward zero, so a window larger than the screen
// overhangs it evenly.
//   centredOuterRect({522, 498}, {0, 0, 1024, 768}) -> {251, 135, 522, 498}
//   centredOuterRect({522, 498}, {0, 0, 501, 400})  -> {-10, -49, 522, 498}
Rect centredOuterRect(Size outer, Rect screen);

} // namespace ui
