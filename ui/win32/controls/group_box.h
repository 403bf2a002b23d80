// A group box (分组框): the system's titled frame (a "Button" with BS_GROUPBOX) on a background of its
// own, that holds other controls.
#pragma once

#include "ui/core/definition/control_settings.h"
#include "ui/win32/controls/control_frame.h"

#include <windows.h>

namespace ui::win32 {

// A hidden group box at its place in `frame.parent`: BS_GROUPBOX with BS_LEFT, BS_CENTER or BS_RIGHT by
// the title alignment, the styles child and clip-siblings, no extended style, the title as its window
// text, its font set after creation. Null when the window cannot be made.
//
// It makes a solid brush of its background at creation (button face as it is then), and
//   - erases by filling its client area with that brush, then letting the standard group box erase;
//   - answers the control-colour query about itself (the parent hands the question to it): its text
//     colour and background colour set on the device context, its brush returned;
//   - as the parent of the controls placed in it, answers their control-colour queries as the main window
//     does (window/colour_query.h), and passes their notifications (WM_COMMAND, WM_NOTIFY, owner-draw
//     requests, scroll messages) on to its own parent, so the window hears from them as from its own
//     children.
HWND createControl(const GroupBoxSettings& settings, const ControlFrame& frame);

} // namespace ui::win32
