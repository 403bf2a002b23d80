#include "ui/win32/keyboard/focus_order.h"

#include "ui/win32/window/main_window.h"

#include <algorithm>

namespace ui::win32 {

FocusOrder::FocusOrder(const WindowDefinition& definition, const MainWindow& window)
    : window_(window.handle()) {
    const std::span<const ControlDefinition> controls = definition.controls;
    for (const std::size_t index : keyboardOrder(controls))
        places_.push_back(window.control(controls[index].name));
}

bool usableWithin(HWND control, HWND window) {
    if (control == nullptr || window == nullptr || control == window || !IsWindow(control))
        return false;
    for (HWND at = control; at != window; at = GetParent(at)) {
        if (at == nullptr)
            return false; // not in the window
        if ((GetWindowLongPtrW(at, GWL_STYLE) & WS_VISIBLE) == 0 || !IsWindowEnabled(at))
            return false;
    }
    return true;
}

bool FocusOrder::isCandidate(HWND control) const {
    return usableWithin(control, window_) && (GetWindowLongPtrW(control, GWL_STYLE) & WS_TABSTOP) != 0;
}

std::optional<std::size_t> FocusOrder::placeOf(HWND window) const {
    for (; window != nullptr && window != window_; window = GetParent(window)) {
        const auto found = std::ranges::find(places_, window);
        if (found != places_.end())
            return static_cast<std::size_t>(found - places_.begin());
    }
    return std::nullopt;
}

HWND FocusOrder::step(HWND focused, Direction direction) const {
    const std::optional<std::size_t> to =
        stepInOrder(places_.size(), placeOf(focused), direction,
                    [this](std::size_t index) { return isCandidate(places_[index]); });
    return to ? places_[*to] : nullptr;
}

HWND FocusOrder::first() const {
    return step(nullptr, Direction::Next);
}

HWND FocusOrder::next(HWND focused) const {
    return step(focused, Direction::Next);
}

HWND FocusOrder::previous(HWND focused) const {
    return step(focused, Direction::Previous);
}

void giveKeyboardFocus(HWND control) {
    SetFocus(control);
}

} // namespace ui::win32
