// What the window does with a key it takes (key_actions.h), written once over what every front-end can do
// with its controls. The front-end reads the key, decides whether the window takes it and then hands it
// here; which control is focused or clicked, or whether the window closes, is decided here, and the
// front-end only makes the toolkit's calls.
#pragma once

#include "ui/core/definition/window_definition.h"
#include "ui/core/rules/key_actions.h"

#include <concepts>
#include <cstddef>
#include <optional>

namespace ui {

// What a front-end's window gives the dispatch. `Control` is its handle of a control (QWidget*, HWND),
// which tests false when it names none; a handle may also name a part of a control or the window itself.
// The definition's controls are numbered in definition order, which decides between two controls that
// mark the same mnemonic and between two default buttons.
template <class Window>
concept KeyWindow = requires(Window& window, const Window& constWindow, typename Window::Control control,
                             std::size_t index) {
    // The definition's controls: how many, the handle of each (none when it is gone), the mnemonic its
    // caption marks (mnemonicOf), and whether it is a button, which a mnemonic clicks; any other control
    // (a label, a frame) only names the control that follows it.
    { constWindow.controlCount() } -> std::convertible_to<std::size_t>;
    { constWindow.control(index) } -> std::convertible_to<typename Window::Control>;
    { constWindow.mnemonic(index) } -> std::convertible_to<std::optional<char32_t>>;
    { constWindow.isButton(index) } -> std::convertible_to<bool>;
    // Of a control that is not none: whether it is a default push button, and whether it is visible and
    // enabled within the window.
    { constWindow.isDefaultButton(control) } -> std::convertible_to<bool>;
    { constWindow.usable(control) } -> std::convertible_to<bool>;
    // The focus order (focus_order.h): the candidate after or before the control that `control` is or lies
    // in, from none too; none when there is no candidate.
    { constWindow.next(control) } -> std::convertible_to<typename Window::Control>;
    { constWindow.previous(control) } -> std::convertible_to<typename Window::Control>;
    // The focus into a control as Tab moves it; a click on a button, which runs what is bound to it; the
    // window asked to close as by its close button, after which the window may be gone.
    window.focus(control);
    window.click(control);
    window.close();
};

// The first default push button of the definition that is visible and enabled; none when there is none.
template <KeyWindow Window> typename Window::Control firstDefaultButton(const Window& window) {
    for (std::size_t index = 0; index < window.controlCount(); ++index) {
        const typename Window::Control control = window.control(index);
        if (control && window.isDefaultButton(control) && window.usable(control))
            return control;
    }
    return {};
}

// What Enter does in `window` with the focus on `focused` (none when the focus is on no control of it).
template <KeyWindow Window>
EnterOutcome enterOutcomeIn(const Window& window, typename Window::Control focused,
                            const WindowSettings& settings) {
    return enterOutcome(focused && window.isDefaultButton(focused), settings.enterMovesFocus,
                        static_cast<bool>(firstDefaultButton(window)));
}

// Does what a key with `action` does, the focus being on `focused`; `character` is the key's letter in
// upper case or its digit, which only a mnemonic reads:
//   Next, Previous   the focus to the next or previous candidate of the focus order, if there is one
//   Enter            as enterOutcomeIn says: the focused button or the first default button is clicked,
//                    or the focus moves on as by Tab, or nothing happens
//   Close            the window is asked to close
//   Help, None       nothing
//   Mnemonic         the first usable control in definition order that marks `character`: a button is
//                    clicked, any other control hands the focus to the candidate after it; with none,
//                    nothing happens
template <KeyWindow Window>
void performKeyAction(Window& window, KeyAction action, char32_t character, typename Window::Control focused,
                      const WindowSettings& settings) {
    const auto moveFocus = [&window](typename Window::Control to) {
        if (to)
            window.focus(to);
    };
    switch (action) {
    case KeyAction::Next:
        moveFocus(window.next(focused));
        break;
    case KeyAction::Previous:
        moveFocus(window.previous(focused));
        break;
    case KeyAction::Enter:
        switch (enterOutcomeIn(window, focused, settings)) {
        case EnterOutcome::ClickFocused:
            window.click(focused);
            break;
        case EnterOutcome::MoveFocus:
            moveFocus(window.next(focused));
            break;
        case EnterOutcome::ClickFirstDefault:
            window.click(firstDefaultButton(window));
            break;
        case EnterOutcome::PassOn:
            break;
        }
        break;
    case KeyAction::Close:
        window.close();
        break;
    case KeyAction::Help: // the program has no help
    case KeyAction::None:
        break;
    case KeyAction::Mnemonic:
        for (std::size_t index = 0; index < window.controlCount(); ++index) {
            const typename Window::Control control = window.control(index);
            if (!control || !window.usable(control) || window.mnemonic(index) != character)
                continue;
            if (window.isButton(index))
                window.click(control);
            else
                moveFocus(window.next(control));
            return;
        }
        break;
    }
}

} // namespace ui
