// The order in which the keyboard visits the controls of a window, computed from the window's definition.
#pragma once

#include "ui/core/definition/window_definition.h"
#include "ui/core/rules/focus_order.h"

#include <windows.h>

#include <optional>
#include <vector>

namespace ui::win32 {

class MainWindow;

// Every control has a place in the keyboard's order (keyboardOrder, ui/core/rules/focus_order.h). Tab and
// Shift+Tab go only to the candidates: the controls that exist, have WS_TABSTOP and are shown and enabled
// within the window at that moment. A focused control that is no candidate (a push button that took the
// focus when clicked) counts from its own place.
//
// In the main window the candidates are 编辑框r, 编辑框L, 编辑框h, 编辑框hi, 编辑框V, 编辑框Vh; 按钮1
// stands just before 编辑框r, so Tab from it goes to 编辑框r and Shift+Tab wraps round to 编辑框Vh.
class FocusOrder {
public:
    // Finds the definition's controls in `window` by name; `definition` is not kept.
    FocusOrder(const WindowDefinition& definition, const MainWindow& window);

    // The first candidate; null when there is none.
    HWND first() const;

    // The candidate after (Tab) or before (Shift+Tab) the control that `focused` is or lies in, wrapping
    // round at the ends; the only candidate follows itself. From null, the window itself or a window that
    // is no control, next() gives the first candidate and previous() the last.
    HWND next(HWND focused) const;
    HWND previous(HWND focused) const;

private:
    bool isCandidate(HWND control) const;
    std::optional<std::size_t> placeOf(HWND window) const;
    HWND step(HWND focused, Direction direction) const;

    HWND window_ = nullptr;
    std::vector<HWND> places_; // every control of the definition, in the keyboard's order
};

// Whether `control` lies in `window` and it and every window between them are visible and enabled: it
// can take the focus once `window` is shown, whether or not `window` is shown now.
bool usableWithin(HWND control, HWND window);

// Moves the focus into `control` as Tab does: an edit box keeps its caret where it was and selects
// nothing (unlike the dialog manager's Tab, which selects an edit box's whole text).
void giveKeyboardFocus(HWND control);

} // namespace ui::win32
