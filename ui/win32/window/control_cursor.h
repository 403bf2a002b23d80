// The mouse pointer that the window definition gives the window or a control.
#pragma once

#include "ui/core/definition/control_settings.h"

#include <windows.h>

namespace ui::win32 {

// The system's shared cursor for `pointer`: IDC_ARROW, IDC_HAND, IDC_IBEAM.
HCURSOR systemCursor(Pointer pointer);

// Shows `pointer` over `control`'s client area, whatever its window class shows, for the control's whole
// life. Only this control changes: the other windows of its class keep their class cursor.
void setControlCursor(HWND control, Pointer pointer);

} // namespace ui::win32
