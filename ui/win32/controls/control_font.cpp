#include "ui/win32/controls/control_font.h"

#include "ui/win32/controls/font.h"

#include <commctrl.h>

namespace ui::win32 {
namespace {

constexpr UINT_PTR fontSubclassId = 0x466F6E74; // "Font"

LRESULT CALLBACK deleteFontWithControl(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR font) {
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(control, &deleteFontWithControl, id);
        const LRESULT result = DefSubclassProc(control, message, wParam, lParam);
        DeleteObject(reinterpret_cast<HFONT>(font));
        return result;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

} // namespace

void setControlFont(HWND control, const FontSetting& setting) {
    const HFONT font = makeFont(setting);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (!isDefaultGuiFont(font))
        SetWindowSubclass(control, &deleteFontWithControl, fontSubclassId, reinterpret_cast<DWORD_PTR>(font));
}

} // namespace ui::win32
