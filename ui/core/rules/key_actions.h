// Which keys the window handles itself, before the focused control sees them, and what each one does.
// The front-end reads a key into a KeyCode and the modifiers held; these rules decide the rest.
#pragma once

#include "ui/core/definition/window_definition.h"

#include <optional>
#include <string_view>

namespace ui {

enum class KeyCode {
    Tab,
    Backtab, // Shift+Tab, as some systems report it
    Return,
    Enter, // on the keypad
    Escape,
    F1,
    Letter, // A to Z
    Digit,  // 0 to 9
    Other,
};

// The modifiers the user holds; keypad and keyboard-group states are none of them.
struct Modifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool meta = false;
    friend bool operator==(const Modifiers&, const Modifiers&) = default;
};

enum class KeyAction {
    None,     // the key goes to the focused control
    Next,     // Tab: the focus to the next candidate of the focus order
    Previous, // Shift+Tab: the focus to the previous candidate
    Enter,    // Enter or Return, see enterOutcome
    Close,    // Esc: the window is asked to close, as by its close button
    Help,     // F1: nothing, the program has no help; the key is taken all the same
    Mnemonic, // Alt with a letter or digit
};

// What a key does. Only the modifiers named make an action; any other held modifier lets the key pass:
//   Tab -> Next    Shift+Tab, Backtab, Shift+Backtab -> Previous    Return, Enter -> Enter
//   Esc -> Close   F1 -> Help    Alt+letter, Alt+digit -> Mnemonic    Ctrl+Tab, Shift+Esc, Alt+F1 -> None
KeyAction keyAction(KeyCode key, Modifiers held);

enum class EnterOutcome {
    ClickFocused,      // the focused control is a default push button: it is clicked
    MoveFocus,         // the window setting enterMovesFocus: on as by Tab
    ClickFirstDefault, // the first visible, enabled default push button of the definition is clicked
    PassOn,            // none of these: Enter goes on to the focused control
};

// In the main window Enter finds no default button and the setting is off, so Enter passes on.
EnterOutcome enterOutcome(bool focusedIsDefaultButton, bool enterMovesFocus, bool hasDefaultButton);

// Whether the window takes a key with `action` and consumes it: Enter unless it passes on, Esc only with
// the window setting escapeCloses, never None, every other action always.
bool windowTakes(KeyAction action, const WindowSettings& settings, EnterOutcome enter);

// The character that `caption` marks as its mnemonic: the first one after a single "&" ("&&" shows one
// "&" and marks nothing), a letter a to z in upper case. None when nothing is marked.
//   "&Start" -> 'S'    "Save && e&xit" -> 'X'    "开始(&2)" -> '2'    "R&&D" -> none
std::optional<char32_t> mnemonicOf(std::string_view caption);

} // namespace ui
