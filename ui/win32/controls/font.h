// Fonts from the font settings of the window definition.
#pragma once

#include "ui/core/definition/control_settings.h"

#include <windows.h>

namespace ui::win32 {

// The system's default GUI font (GetStockObject(DEFAULT_GUI_FONT)); never deleted.
HFONT defaultGuiFont();

// A font made with the setting's face (UTF-8, converted), character height in pixels (a negative lfHeight:
// the height without internal leading), weight, italic, underline and strike-out; the default character
// set, output and clip precision, proof quality, default pitch. The default GUI font when the setting asks
// for it (an empty face) or the font cannot be made. The caller deletes a font that is not the default
// GUI font (see isDefaultGuiFont).
HFONT makeFont(const FontSetting& setting);
bool isDefaultGuiFont(HFONT font);

} // namespace ui::win32
