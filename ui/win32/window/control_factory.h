// Making a control of any kind from its settings.
#pragma once

#include "ui/core/definition/control_settings.h"
#include "ui/win32/controls/control_frame.h"

#include <windows.h>

namespace ui::win32 {

// The control of the kind that `settings` holds, hidden, as a child of `frame.parent` at `frame.place`;
// null when the window system refuses it. Each control kind's file pair has the createControl for its
// settings type.
HWND createControl(const KindSettings& settings, const ControlFrame& frame);

} // namespace ui::win32
