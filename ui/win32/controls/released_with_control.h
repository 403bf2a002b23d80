// What a control keeps for as long as it exists (a font made for it, the picture it shows) and lets go of
// when it is destroyed.
#pragma once

#include <windows.h>

#include <commctrl.h>

namespace ui::win32 {

template <auto release, class Object>
LRESULT CALLBACK releaseAtDestroy(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                  DWORD_PTR object) {
    if (message != WM_NCDESTROY)
        return DefSubclassProc(control, message, wParam, lParam);
    RemoveWindowSubclass(control, &releaseAtDestroy<release, Object>, id);
    // The control's own handling first: it may still use the object while it goes.
    const LRESULT result = DefSubclassProc(control, message, wParam, lParam);
    release(reinterpret_cast<Object>(object));
    return result;
}

// Calls release(object) once `control` has been destroyed, after the control's own last message.
template <auto release, class Object> void releaseWithControl(HWND control, Object object) {
    SetWindowSubclass(control, &releaseAtDestroy<release, Object>, 0, reinterpret_cast<DWORD_PTR>(object));
}

} // namespace ui::win32
