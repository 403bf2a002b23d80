// Where the focus goes when the main window is activated.
#pragma once

#include "ui/core/definition/window_definition.h"
#include "ui/win32/keyboard/focus_order.h"

#include <windows.h>

namespace ui::win32 {

class MainWindow;

// Whenever the window is activated, when it is first shown and every time it becomes active again, the
// focus goes back to the control that had it when the window was last deactivated, as long as that
// control still exists and can take it; otherwise to the first candidate of the focus order
// (focus_order.h), which in the main window is 编辑框r.
class InitialFocus {
public:
    InitialFocus(const WindowDefinition& definition, const MainWindow& window);

    // Handles the window's WM_ACTIVATE with its wParam: remembers the focused control on deactivation and
    // places the focus on activation. True when it has placed the focus; then the window's own default
    // handling must not move it to the window itself.
    bool activated(WPARAM wParam);

private:
    HWND window_ = nullptr;
    FocusOrder order_;
    HWND remembered_ = nullptr;
};

// Makes `window` place the focus so, from now on.
void applyInitialFocus(MainWindow& window, const WindowDefinition& definition);

} // namespace ui::win32
