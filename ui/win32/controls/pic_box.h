// A picture box (图片框): a picture on a background, within an optional three-dimensional border.
#pragma once

#include "ui/core/definition/control_settings.h"
#include "ui/win32/controls/control_frame.h"

#include <windows.h>

#include <cstddef>
#include <span>

namespace ui::win32 {

// The window class of the picture boxes, registered on first use: no background brush, the arrow cursor.
extern const wchar_t* const picBoxClass;

// A hidden picture box at its place in `frame.parent`, with the styles child and clip-siblings and no
// extended style, showing the picture of the program's resources that its settings name. Null when the
// window cannot be made.
HWND createControl(const PicBoxSettings& settings, const ControlFrame& frame);

// The same with the picture's bytes given. At creation, in this order: the window is made, the animate
// setting taken, a solid brush of the background made (button face as it is then), the picture decoded
// once (needs COM on the thread; bytes that are no picture leave the box without one), the display mode
// and the border style taken.
//
// Painting, through one off-screen bitmap: the border's rings (ui::picBoxBorderRings, in the system's 3D
// colours), the area within them filled with the background brush, the picture placed by
// ui::picturePlace and clipped to that area. A picture of several frames is shown still, by its first.
HWND createControl(const PicBoxSettings& settings, const ControlFrame& frame,
                   std::span<const std::byte> picture);

// Whether the picture box has a decoded picture.
bool picBoxHasPicture(HWND box);

} // namespace ui::win32
