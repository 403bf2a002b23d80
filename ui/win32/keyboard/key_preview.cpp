#include "ui/win32/keyboard/key_preview.h"

#include "ui/win32/window/main_window.h"

#include "ui/core/rules/key_dispatch.h"

#include <memory>

namespace ui::win32 {
namespace {

KeyCode keyCode(WPARAM key, LPARAM flags) {
    switch (key) {
    case VK_TAB:
        return KeyCode::Tab;
    case VK_RETURN: // the keypad's Enter is the same key code, marked as an extended key
        return (HIWORD(flags) & KF_EXTENDED) != 0 ? KeyCode::Enter : KeyCode::Return;
    case VK_ESCAPE:
        return KeyCode::Escape;
    case VK_F1:
        return KeyCode::F1;
    default:
        break;
    }
    // The key codes of letters and digits are their ASCII upper-case characters.
    if (key >= 'A' && key <= 'Z')
        return KeyCode::Letter;
    if (key >= '0' && key <= '9')
        return KeyCode::Digit;
    return KeyCode::Other;
}

bool held(int key) {
    return GetKeyState(key) < 0;
}

Modifiers heldModifiers() {
    return {.shift = held(VK_SHIFT),
            .control = held(VK_CONTROL),
            .alt = held(VK_MENU),
            .meta = held(VK_LWIN) || held(VK_RWIN)};
}

// A control claims a key by answering WM_GETDLGCODE for it. The question names the key but carries no
// message: an edit box that is handed the message takes itself to be in a dialog from then on, and then
// turns Esc into WM_CLOSE and Tab into WM_NEXTDLGCTL for its parent, which this window is not.
bool claims(HWND control, const MSG& message) {
    const LRESULT code = SendMessageW(control, WM_GETDLGCODE, message.wParam, 0);
    return (code & DLGC_WANTMESSAGE) != 0 || (message.wParam == VK_TAB && (code & DLGC_WANTTAB) != 0);
}

// What a click on the button tells its parent, as the dialog manager clicks a default button.
void click(HWND button) {
    SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

} // namespace

KeyPreview::KeyPreview(const WindowDefinition& definition, const MainWindow& window)
    : window_(window.handle()), order_(definition, window), settings_(definition.window) {
    for (const ControlDefinition& control : definition.controls)
        controls_.push_back({window.control(control.name), raisesClicked(control.settings),
                             mnemonicOf(mnemonicText(control.settings))});
}

bool KeyPreview::preview(const MSG& message) {
    if ((message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) || window_ == nullptr ||
        (message.hwnd != window_ && !IsChild(window_, message.hwnd)))
        return false;
    const KeyAction action = keyAction(keyCode(message.wParam, message.lParam), heldModifiers());
    HWND focused = GetFocus();
    if (focused != window_ && !IsChild(window_, focused))
        focused = nullptr;
    if (!windowTakes(action, settings_, enter(focused)) || (focused != nullptr && claims(focused, message)))
        return false;
    perform(action, message.wParam, focused);
    return true;
}

// What the dispatch of ui/core/rules/key_dispatch.h acts through.
class KeyPreview::Keys {
public:
    using Control = HWND;

    explicit Keys(const KeyPreview& preview) : preview_(preview) {}

    std::size_t controlCount() const { return preview_.controls_.size(); }
    HWND control(std::size_t index) const { return preview_.controls_[index].handle; }
    std::optional<char32_t> mnemonic(std::size_t index) const { return preview_.controls_[index].mnemonic; }
    bool isButton(std::size_t index) const { return preview_.controls_[index].isButton; }
    bool isDefaultButton(HWND control) const {
        for (const auto& known : preview_.controls_)
            if (known.handle == control && known.isButton)
                return (GetWindowLongPtrW(control, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
        return false;
    }
    bool usable(HWND control) const { return usableWithin(control, preview_.window_); }
    HWND next(HWND control) const { return preview_.order_.next(control); }
    HWND previous(HWND control) const { return preview_.order_.previous(control); }
    static void focus(HWND control) { giveKeyboardFocus(control); }
    static void click(HWND button) { ui::win32::click(button); }
    // The window may be gone afterwards, and the key preview with it.
    void close() const { SendMessageW(preview_.window_, WM_CLOSE, 0, 0); }

private:
    const KeyPreview& preview_;
};

EnterOutcome KeyPreview::enter(HWND focused) const {
    return enterOutcomeIn(Keys(*this), focused, settings_);
}

void KeyPreview::perform(KeyAction action, WPARAM key, HWND focused) {
    Keys keys(*this);
    performKeyAction(keys, action, static_cast<char32_t>(key), focused, settings_);
}

void applyKeyPreview(MainWindow& window, const WindowDefinition& definition) {
    window.setKeyPreview(std::make_unique<KeyPreview>(definition, window));
}

bool previewKey(const MSG& message) {
    if ((message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) || message.hwnd == nullptr)
        return false;
    MainWindow* window = MainWindow::fromHandle(GetAncestor(message.hwnd, GA_ROOT));
    return window != nullptr && window->keyPreview() != nullptr && window->keyPreview()->preview(message);
}

} // namespace ui::win32
