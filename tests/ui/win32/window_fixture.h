// What the Windows window tests share: the real main window built from its definition and active, the
// message loop's handling of messages and keys, and a guard that records message boxes and closes them
// instead of letting a test hang on one.
#pragma once

#include "ui/core/definition/window_definition.h"
#include "ui/core/rules/geometry.h"
#include "ui/core/rules/key_actions.h"
#include "ui/win32/window/main_window.h"
#include "ui/win32/window/window_builder.h"

#include "window_definition_copy.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Rectangles and sizes in failure messages.
inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}
inline void PrintTo(const Size& s, std::ostream* out) {
    *out << s.width << " x " << s.height;
}

} // namespace ui

namespace win32test {

// A modifiable copy of the program's window definition, for tests that build variants of the window.
using uishared::DefinitionCopy;

// Handles every message the thread has, as the program's message loop does: a key press is offered to
// the key preview first, and only when it is not taken translated and dispatched.
void pumpMessages();

// Takes the WM_QUIT that a destroyed main window posts, and gives its exit code; none when there is none.
std::optional<int> takeQuit();

// A key press and release as the keyboard delivers them to the focused window, with `held` as the state
// of the modifier keys, through the message loop's handling (pumpMessages).
void pressKey(WORD key, ui::Modifiers held = {});

// The window text, and the focused window's name in the main window ("(none)" or "(other)" otherwise).
std::wstring windowText(HWND window);
std::string focusedName(const ui::win32::MainWindow& window);

// An edit box's selection: start and end, start <= end.
struct Selection {
    DWORD start = 0;
    DWORD end = 0;
    friend bool operator==(const Selection&, const Selection&) = default;
};
Selection selection(HWND box);

struct MessageBoxSeen {
    std::wstring title;
    std::wstring text;
    bool hasOwner = false;
    bool errorIcon = false;
};

// Watches the thread for message boxes while it lives: each one is recorded and closed as soon as it is
// activated, so that MessageBoxW returns and the test goes on.
class MessageBoxGuard {
public:
    MessageBoxGuard();
    ~MessageBoxGuard();
    MessageBoxGuard(const MessageBoxGuard&) = delete;
    MessageBoxGuard& operator=(const MessageBoxGuard&) = delete;

    // The message boxes seen so far; a test that expects one takes it, and whatever is left fails the test.
    std::vector<MessageBoxSeen> take();

private:
    static LRESULT CALLBACK watch(int code, WPARAM wParam, LPARAM lParam);
    HHOOK hook_ = nullptr;
};

// The window built from `definition`, shown and active, with the key preview of the message loop; null
// when it cannot be built.
std::unique_ptr<ui::win32::MainWindow> buildActive(const ui::WindowDefinition& definition);

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The program's own window, built from its definition and active, with the focus where it starts.
    ui::win32::MainWindow& mainWindow() { return *window_; }
    HWND control(const char* name) const;

    std::unique_ptr<MessageBoxGuard> messageBoxes_;
    std::unique_ptr<ui::win32::MainWindow> window_;
};

} // namespace win32test
