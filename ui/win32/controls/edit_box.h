// A one-line edit box: the system's "Edit" class. A number box takes the number input
// (keyboard/number_input.h) from its creation on; a read-only box (ES_READONLY) takes the focus, shows
// its caret and lets the user select and copy, but nothing the user does changes its text. Its colours
// are its parent's answer to the control-colour query (window/colour_query.h): WM_CTLCOLOREDIT, or
// WM_CTLCOLORSTATIC for a read-only box. Its selection shows only while it has the focus unless the
// settings keep it (ES_NOHIDESEL).
#pragma once

#include "ui/core/definition/control_settings.h"
#include "ui/win32/controls/control_frame.h"

#include <windows.h>

namespace ui::win32 {

// The control of this kind that the window definition asks for, hidden, as a child of `frame.parent`,
// with the settings' text, the caret at its start.
HWND createControl(const EditBoxSettings& settings, const ControlFrame& frame);

} // namespace ui::win32
