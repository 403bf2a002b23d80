// What the builder hands to every control kind's creation: where the control goes and its common flags.
#pragma once

#include "ui/core/definition/window_definition.h"

#include <windows.h>

namespace ui::win32 {

struct ControlFrame {
    HWND parent = nullptr; // the main window; a control that lies in a group box is moved there afterwards
    Place place;           // relative to the parent's client area
    bool disabled = false; // WS_DISABLED
    bool tabStop = false;  // WS_TABSTOP
    int id = 0;            // the child window identifier, unique within the window
};

} // namespace ui::win32
