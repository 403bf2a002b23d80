// What the builder hands to every control kind's creation: where the control goes and its common flags,
// and the one creation of a control's window (and registration of a class of the program's own) that every
// kind goes through.
#pragma once

#include "ui/core/definition/window_definition.h"

#include <windows.h>

#include <string_view>

namespace ui::win32 {

struct ControlFrame {
    HWND parent = nullptr; // the main window; a control that lies in a group box is moved there afterwards
    Place place;           // relative to the parent's client area
    bool disabled = false; // WS_DISABLED
    bool tabStop = false;  // WS_TABSTOP
    int id = 0;            // the child window identifier, unique within the window
};

// Registers the window class `className` of one of the program's own control kinds, with `procedure` and the
// class styles `classStyle`, no background brush (the control paints all it shows) and the arrow cursor.
// Whether the class was registered.
bool registerControlClass(const wchar_t* className, WNDPROC procedure, UINT classStyle);

// The control's window, of the class `className`, at `frame.place` in `frame.parent` with `frame.id` as its
// child window identifier, and `text` (UTF-8, as the definition holds it) as its window text. Its styles
// are the kind's own `style` and the ones every control has: WS_CHILD and WS_CLIPSIBLINGS, WS_TABSTOP and
// WS_DISABLED as the frame says; never WS_VISIBLE (the builder shows the controls). Its extended styles
// are the kind's own `extendedStyle` alone. `creationData` reaches the window's first messages
// (CREATESTRUCT's lpCreateParams). Null when the window system refuses it.
HWND createControlWindow(const ControlFrame& frame, const wchar_t* className, DWORD style,
                         DWORD extendedStyle, std::string_view text, void* creationData = nullptr);

} // namespace ui::win32
