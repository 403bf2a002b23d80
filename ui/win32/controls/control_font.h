// The font of a control that the window system draws itself (an edit box, a push button, a group box).
#pragma once

#include "ui/core/definition/control_settings.h"

#include <windows.h>

namespace ui::win32 {

// Makes the font of `setting` (font.h) and gives it to `control` with WM_SETFONT; a font made for the
// control, which is not the shared default GUI font, is deleted with the control.
void setControlFont(HWND control, const FontSetting& setting);

} // namespace ui::win32
