// The keys that the main window handles itself, before the focused control sees them.
#pragma once

#include "ui/core/definition/window_definition.h"
#include "ui/core/rules/key_actions.h"
#include "ui/win32/keyboard/focus_order.h"

#include <windows.h>

#include <optional>
#include <vector>

namespace ui::win32 {

class MainWindow;

// Looks at every key press (WM_KEYDOWN, WM_SYSKEYDOWN) for the window or any of its controls as the
// message loop takes it, before it is translated and dispatched. Unless the focused control claims the key
// for itself (WM_GETDLGCODE with the key answered with DLGC_WANTMESSAGE, which is DLGC_WANTALLKEYS, or
// DLGC_WANTTAB for Tab, as a multi-line edit box answers), the window handles the keys that the rules of
// ui/core/rules/key_actions.h give it, and consumes them, so no WM_CHAR follows:
//
//   Tab          the focus to the next candidate of the focus order (focus_order.h)
//   Shift+Tab    the focus to the previous candidate
//   Enter        a focused default push button is clicked; otherwise, with the window setting
//                enterMovesFocus, the focus moves on as by Tab; otherwise the first default push button
//                of the definition is clicked. With none of these, Enter goes on to the focused control.
//   Esc          the window is asked to close (WM_CLOSE), as by its close button (with escapeCloses)
//   F1           nothing: the program has no help
//   Alt+letter   or Alt+digit: the first visible, enabled control whose caption marks that character
//                with "&" is clicked when it is a button, and otherwise hands the focus to the candidate
//                after it; when no caption marks it, nothing happens
//
// Other modifiers than those named make a key pass; the modifiers are the keyboard state that went with
// the message (GetKeyState). A click is the button's BN_CLICKED notification to its parent, which runs
// the handlers bound to it; the focus stays where it is. In the main window Enter finds no default button
// and no caption has a mnemonic, so Enter reaches the focused control, and Alt with a letter or digit does
// nothing.
class KeyPreview {
public:
    KeyPreview(const WindowDefinition& definition, const MainWindow& window);

    // True when the window has taken the key: the message must then be neither translated nor dispatched.
    bool preview(const MSG& message);

private:
    struct Control {
        HWND handle = nullptr;
        bool isButton = false; // of a kind that raises the clicked event
        std::optional<char32_t> mnemonic;
    };

    class Keys; // what the window's key dispatch acts through (ui/core/rules/key_dispatch.h)

    EnterOutcome enter(HWND focused) const;
    void perform(KeyAction action, WPARAM key, HWND focused);

    HWND window_ = nullptr;
    FocusOrder order_;
    WindowSettings settings_;       // its flags only: the texts and lists it refers to are not kept alive
    std::vector<Control> controls_; // in definition order, which decides between equal mnemonics
};

// Gives `window` the key preview, from now on.
void applyKeyPreview(MainWindow& window, const WindowDefinition& definition);

// What the message loop asks of every message before it translates and dispatches it: the preview of the
// main window that the message's window lies in, if it has one. True when the message was taken.
bool previewKey(const MSG& message);

} // namespace ui::win32
