#include "window_fixture.h"

#include "ui/win32/keyboard/key_preview.h"

#include <array>

namespace win32test {
namespace {

std::vector<MessageBoxSeen> seenBoxes;

bool isMessageBox(HWND window) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    return std::wstring_view(name) == L"#32770";
}

// The icon of a message box is a static control holding the system's icon.
BOOL CALLBACK findErrorIcon(HWND child, LPARAM found) {
    const auto icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
    if (icon != nullptr && icon == LoadIconW(nullptr, IDI_ERROR))
        *reinterpret_cast<bool*>(found) = true;
    return TRUE;
}

LPARAM keyFlags(WORD key, bool alt, bool release) {
    const UINT scanCode = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    LPARAM flags = 1 | static_cast<LPARAM>(scanCode) << 16;
    if (alt)
        flags |= LPARAM{1} << 29;
    if (release)
        flags |= LPARAM{3} << 30;
    return flags;
}

void handle(MSG& message) {
    if (ui::win32::previewKey(message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

} // namespace

void pumpMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Left for takeQuit.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        handle(message);
    }
}

std::optional<int> takeQuit() {
    MSG message{};
    std::optional<int> code;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            return static_cast<int>(message.wParam);
        handle(message);
    }
    return code;
}

void pressKey(WORD key, ui::Modifiers held) {
    std::array<BYTE, 256> saved{};
    GetKeyboardState(saved.data());
    std::array<BYTE, 256> state = saved;
    const auto press = [&state](int modifier, bool down) {
        if (down)
            state[static_cast<std::size_t>(modifier)] = 0x80;
    };
    press(VK_SHIFT, held.shift);
    press(VK_LSHIFT, held.shift);
    press(VK_CONTROL, held.control);
    press(VK_LCONTROL, held.control);
    press(VK_MENU, held.alt);
    press(VK_LMENU, held.alt);
    press(VK_LWIN, held.meta);
    state[key] = 0x80;
    SetKeyboardState(state.data());

    // Alt without Ctrl makes a system key, as the keyboard reports it.
    const bool system = held.alt && !held.control;
    MSG down{GetFocus(),
             static_cast<UINT>(system ? WM_SYSKEYDOWN : WM_KEYDOWN),
             key,
             keyFlags(key, held.alt, false),
             static_cast<DWORD>(GetMessageTime()),
             {}};
    if (down.hwnd == nullptr)
        down.hwnd = GetActiveWindow();
    handle(down);
    pumpMessages();

    state[key] = 0;
    SetKeyboardState(state.data());
    MSG up{GetFocus(),
           static_cast<UINT>(system ? WM_SYSKEYUP : WM_KEYUP),
           key,
           keyFlags(key, held.alt, true),
           static_cast<DWORD>(GetMessageTime()),
           {}};
    if (up.hwnd != nullptr)
        handle(up);
    pumpMessages();
    SetKeyboardState(saved.data());
}

std::wstring windowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

std::string focusedName(const ui::win32::MainWindow& window) {
    const HWND focused = GetFocus();
    if (focused == nullptr)
        return "(none)";
    for (const ui::ControlDefinition& control : ui::mainWindowDefinition().controls)
        if (window.control(control.name) == focused)
            return std::string(control.name);
    return "(other)";
}

Selection selection(HWND box) {
    Selection selected;
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&selected.start),
                 reinterpret_cast<LPARAM>(&selected.end));
    return selected;
}

MessageBoxGuard::MessageBoxGuard() {
    seenBoxes.clear();
    hook_ = SetWindowsHookExW(WH_CBT, &MessageBoxGuard::watch, nullptr, GetCurrentThreadId());
}

MessageBoxGuard::~MessageBoxGuard() {
    UnhookWindowsHookEx(hook_);
}

std::vector<MessageBoxSeen> MessageBoxGuard::take() {
    return std::exchange(seenBoxes, {});
}

LRESULT CALLBACK MessageBoxGuard::watch(int code, WPARAM wParam, LPARAM lParam) {
    const auto window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_ACTIVATE && isMessageBox(window)) {
        MessageBoxSeen seen;
        seen.title = windowText(window);
        seen.text = windowText(GetDlgItem(window, 0xFFFF)); // the message box's text
        seen.hasOwner = GetWindow(window, GW_OWNER) != nullptr;
        EnumChildWindows(window, &findErrorIcon, reinterpret_cast<LPARAM>(&seen.errorIcon));
        seenBoxes.push_back(seen);
        PostMessageW(window, WM_COMMAND, IDOK, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

std::unique_ptr<ui::win32::MainWindow> buildActive(const ui::WindowDefinition& definition) {
    ui::win32::BuildResult built = ui::win32::buildMainWindow(definition);
    EXPECT_NE(built.window, nullptr) << built.error;
    if (built.window) {
        pumpMessages();
        EXPECT_EQ(GetActiveWindow(), built.window->handle());
    }
    return std::move(built.window);
}

void WindowTest::SetUp() {
    messageBoxes_ = std::make_unique<MessageBoxGuard>();
    window_ = buildActive(ui::mainWindowDefinition());
    ASSERT_NE(window_, nullptr);
}

void WindowTest::TearDown() {
    window_.reset();
    pumpMessages();
    takeQuit();
    EXPECT_TRUE(messageBoxes_->take().empty()) << "a message box showed";
    messageBoxes_.reset();
}

HWND WindowTest::control(const char* name) const {
    const HWND found = window_->control(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

} // namespace win32test
