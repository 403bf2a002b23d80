#include "ui/win32/keyboard/initial_focus.h"

#include "ui/win32/window/main_window.h"

#include <memory>

namespace ui::win32 {

InitialFocus::InitialFocus(const WindowDefinition& definition, const MainWindow& window)
    : window_(window.handle()), order_(definition, window) {}

bool InitialFocus::activated(WPARAM wParam) {
    if (LOWORD(wParam) == WA_INACTIVE) {
        // Sent before the focus leaves the window.
        const HWND focused = GetFocus();
        remembered_ = focused != nullptr && IsChild(window_, focused) ? focused : nullptr;
        return false;
    }
    if (HIWORD(wParam) != 0) // activated while minimised: nothing can take the focus yet
        return false;
    const HWND target = usableWithin(remembered_, window_) ? remembered_ : order_.first();
    if (target == nullptr)
        return false;
    giveKeyboardFocus(target);
    return true;
}

void applyInitialFocus(MainWindow& window, const WindowDefinition& definition) {
    window.setInitialFocus(std::make_unique<InitialFocus>(definition, window));
}

} // namespace ui::win32
