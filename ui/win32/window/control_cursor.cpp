#include "ui/win32/window/control_cursor.h"

#include <commctrl.h>

namespace ui::win32 {
namespace {

constexpr UINT_PTR cursorSubclassId = 0x43757273; // "Curs"

LRESULT CALLBACK showCursor(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                            DWORD_PTR cursor) {
    switch (message) {
    case WM_SETCURSOR:
        // Asked about the control itself over its client area; its children and its frame keep theirs.
        if (reinterpret_cast<HWND>(wParam) == window && LOWORD(lParam) == HTCLIENT) {
            SetCursor(reinterpret_cast<HCURSOR>(cursor));
            return TRUE;
        }
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(window, &showCursor, id);
        break;
    default:
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace

HCURSOR systemCursor(Pointer pointer) {
    switch (pointer) {
    case Pointer::PointingHand:
        return LoadCursorW(nullptr, IDC_HAND);
    case Pointer::IBeam:
        return LoadCursorW(nullptr, IDC_IBEAM);
    case Pointer::Arrow:
        break;
    }
    return LoadCursorW(nullptr, IDC_ARROW);
}

void setControlCursor(HWND control, Pointer pointer) {
    SetWindowSubclass(control, &showCursor, cursorSubclassId,
                      reinterpret_cast<DWORD_PTR>(systemCursor(pointer)));
}

} // namespace ui::win32
