#include "ui/win32/controls/control_font.h"

#include "ui/win32/controls/font.h"
#include "ui/win32/controls/released_with_control.h"

namespace ui::win32 {

void setControlFont(HWND control, const FontSetting& setting) {
    const HFONT font = makeFont(setting);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (!isDefaultGuiFont(font))
        releaseWithControl<&DeleteObject>(control, font);
}

} // namespace ui::win32
