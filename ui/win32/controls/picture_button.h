// A push button that shows a picture in place of its caption: the system's "Button" class with
// BS_BITMAP, the system drawing its face, its press and its focus, the picture centred. The caption stays
// the button's window text and shows only when the picture cannot be decoded; then it is a push button
// with a caption. Never the default button unless the settings ask for it.
#pragma once

#include "ui/core/definition/control_settings.h"
#include "ui/win32/controls/control_frame.h"

#include <windows.h>

namespace ui::win32 {

// The control of this kind that the window definition asks for, hidden, as a child of `frame.parent`.
// The picture is decoded from the program's resources (app/resources.h) once, and lives as long as the
// button.
HWND createControl(const PictureButtonSettings& settings, const ControlFrame& frame);

} // namespace ui::win32
