// The keys the main window handles before the focused control: Esc, Enter, F1 and Alt with a character
// (Tab and Shift+Tab are in focus_test.cpp), keys that a control claims for itself, and the program's end.
#include "window_fixture.h"

#include "ui/win32/app/start_up.h"
#include "ui/win32/keyboard/key_preview.h"

#include "main_window_values.h"
#include "row_names.h"

#include <commctrl.h>

#include <ostream>
#include <string>
#include <vector>

namespace win32test {
namespace {

using corvalen::testing::PrintTo;

int clicks = 0;
void countClick(ui::WindowContent&) {
    ++clicks;
}
const ui::EventBinding clickCounter[] = {{ui::Event::Clicked, &countClick}};

// The key messages that reach a control, while it is watched.
class KeysReaching {
public:
    explicit KeysReaching(HWND control) : control_(control) {
        SetWindowSubclass(control_, &watch, 1, reinterpret_cast<DWORD_PTR>(this));
    }
    ~KeysReaching() { RemoveWindowSubclass(control_, &watch, 1); }
    KeysReaching(const KeysReaching&) = delete;
    KeysReaching& operator=(const KeysReaching&) = delete;

    std::vector<std::pair<UINT, WPARAM>> seen;

private:
    static LRESULT CALLBACK watch(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                  DWORD_PTR self) {
        if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_CHAR || message == WM_SYSCHAR)
            reinterpret_cast<KeysReaching*>(self)->seen.emplace_back(message, wParam);
        return DefSubclassProc(window, message, wParam, lParam);
    }
    HWND control_;
};

// The text a control holds when it is destroyed.
class LastText {
public:
    explicit LastText(HWND control) {
        SetWindowSubclass(control, &watch, 2, reinterpret_cast<DWORD_PTR>(this));
    }
    LastText(const LastText&) = delete;
    LastText& operator=(const LastText&) = delete;

    std::wstring text;

private:
    static LRESULT CALLBACK watch(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                  DWORD_PTR self) {
        if (message == WM_DESTROY) {
            reinterpret_cast<LastText*>(self)->text = windowText(window);
            RemoveWindowSubclass(window, &watch, id);
        }
        return DefSubclassProc(window, message, wParam, lParam);
    }
};

class KeyPreview : public WindowTest {
protected:
    // The half full unit vessel's inputs.
    void fillInputs() {
        mainWindow().writeContent("编辑框r", example.r);
        mainWindow().writeContent("编辑框L", example.L);
        mainWindow().writeContent("编辑框hi", example.hi);
        mainWindow().writeContent("编辑框h", example.h);
    }
    const uishared::WorkedExample& example = uishared::halfFullUnitVessel;
};

class EscFrom : public KeyPreview, public ::testing::WithParamInterface<const char*> {};

TEST_P(EscFrom, ClosesTheWindowAndEndsTheMessageLoopWithExitCodeZero) {
    const HWND control = mainWindow().control(GetParam());
    SetFocus(control);
    ASSERT_EQ(GetFocus(), control);
    pressKey(VK_ESCAPE);
    EXPECT_EQ(mainWindow().handle(), nullptr);
    EXPECT_EQ(takeQuit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Controls, EscFrom,
                         ::testing::Values("编辑框r", "编辑框L", "编辑框h", "编辑框hi", "编辑框V", "编辑框Vh",
                                           "按钮1"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::to_string(info.index);
                         });

TEST_F(KeyPreview, EscWithModifiersOrWithoutItsSettingLeavesTheWindowOpen) {
    for (const ui::Modifiers held :
         {ui::Modifiers{.shift = true}, ui::Modifiers{.control = true}, ui::Modifiers{.alt = true}})
        pressKey(VK_ESCAPE, held);
    EXPECT_TRUE(IsWindowVisible(mainWindow().handle()));

    DefinitionCopy copy;
    copy.window.escapeCloses = false;
    const std::unique_ptr<ui::win32::MainWindow> stays = buildActive(copy.definition());
    ASSERT_NE(stays, nullptr);
    pressKey(VK_ESCAPE);
    EXPECT_TRUE(IsWindowVisible(stays->handle()));
}

TEST_F(KeyPreview, AltF4ClosesTheWindowAsItsCloseButtonDoes) {
    pressKey(VK_F4, {.alt = true});
    EXPECT_EQ(mainWindow().handle(), nullptr);
    EXPECT_EQ(takeQuit(), 0);
}

TEST_F(KeyPreview, TakenKeysNeverReachTheControl) {
    const HWND box = control("编辑框L");
    SetFocus(box);
    KeysReaching keys(box);
    pressKey(VK_F1);
    pressKey('S', {.alt = true}); // no caption marks a mnemonic
    EXPECT_TRUE(keys.seen.empty());
    EXPECT_EQ(GetFocus(), box);
    EXPECT_TRUE(IsWindowVisible(mainWindow().handle()));
}

class EnterOn : public KeyPreview, public ::testing::WithParamInterface<const char*> {};

TEST_P(EnterOn, GoesToTheControlAndDoesNothingElse) {
    fillInputs();
    const HWND control = mainWindow().control(GetParam());
    SetFocus(control);
    KeysReaching keys(control);
    for (const bool keypad : {false, true}) {
        // The keypad's Enter is the same key, marked as an extended key.
        MSG enter{control, WM_KEYDOWN, VK_RETURN, 1 | (keypad ? LPARAM{1} << 24 : 0), 0, {}};
        if (!ui::win32::previewKey(enter)) {
            TranslateMessage(&enter);
            DispatchMessageW(&enter);
        }
        pumpMessages();
    }
    EXPECT_EQ(keys.seen.size(), 4u); // two key presses, two carriage returns
    EXPECT_EQ(GetFocus(), control);
    EXPECT_EQ(mainWindow().readContent("编辑框V"), "");
    EXPECT_EQ(mainWindow().readContent("编辑框r"), example.r);
    EXPECT_TRUE(IsWindowVisible(mainWindow().handle()));
}

INSTANTIATE_TEST_SUITE_P(Controls, EnterOn, ::testing::Values("编辑框r", "编辑框V", "按钮1"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::to_string(info.index);
                         });

struct EnterRule {
    const char* name;
    bool buttonIsDefault;
    bool enterMovesFocus;
    const char* focused;
    int clicks;
    const char* focusedAfter;
};

const EnterRule enterRules[] = {
    {"FocusedDefaultButtonIsClicked", true, true, "按钮1", 1, "按钮1"},
    {"DefaultButtonIsClickedFromAnEditBox", true, false, "编辑框r", 1, "编辑框r"},
    {"MovingTheFocusComesBeforeTheDefaultButton", true, true, "编辑框r", 0, "编辑框L"},
    {"MovingTheFocusFromTheLastBoxWrapsRound", false, true, "编辑框Vh", 0, "编辑框r"},
    {"NonDefaultFocusedButtonLetsTheFocusMove", false, true, "按钮1", 0, "编辑框r"},
    {"WithNeitherEnterGoesToTheControl", false, false, "编辑框r", 0, "编辑框r"},
};

class EnterFollows : public ::testing::TestWithParam<EnterRule> {};

TEST_P(EnterFollows, TheDefaultButtonRule) {
    const EnterRule& rule = GetParam();
    DefinitionCopy copy;
    copy.window.enterMovesFocus = rule.enterMovesFocus;
    ui::ControlDefinition& button = copy.entry("按钮1");
    std::get<ui::PictureButtonSettings>(button.settings).isDefault = rule.buttonIsDefault;
    button.events = clickCounter;
    const std::unique_ptr<ui::win32::MainWindow> window = buildActive(copy.definition());
    ASSERT_NE(window, nullptr);

    SetFocus(window->control(rule.focused));
    clicks = 0;
    pressKey(VK_RETURN);
    EXPECT_EQ(clicks, rule.clicks);
    EXPECT_EQ(focusedName(*window), rule.focusedAfter);
}

INSTANTIATE_TEST_SUITE_P(Rules, EnterFollows, ::testing::ValuesIn(enterRules), corvalen::testing::RowName{});

TEST(Mnemonic, ClicksTheButtonItMarksOrFocusesTheControlAfterTheLabel) {
    DefinitionCopy copy;
    ui::ControlDefinition& button = copy.entry("按钮1");
    std::get<ui::PictureButtonSettings>(button.settings).caption = "开始(&G)";
    button.events = clickCounter;
    std::get<ui::TransLabelSettings>(copy.entry("透明标签3").settings).text = "&h：";
    const std::unique_ptr<ui::win32::MainWindow> window = buildActive(copy.definition());
    ASSERT_NE(window, nullptr);

    clicks = 0;
    pressKey('G', {.alt = true});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(focusedName(*window), "编辑框r"); // a click by its mnemonic leaves the focus where it is

    pressKey('H', {.alt = true});
    EXPECT_EQ(focusedName(*window), "编辑框h");
    pressKey('G', {.control = true, .alt = true});
    EXPECT_EQ(clicks, 1);
}

TEST_F(KeyPreview, AControlThatClaimsAKeyGetsIt) {
    // A multi-line edit box, as a window might hold one, claims Tab, Enter and Esc for itself.
    const HWND notes =
        CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_WANTRETURN, 8, 8, 100, 40,
                        mainWindow().handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(notes, nullptr);
    SetFocus(notes);
    pressKey(VK_TAB);
    pressKey(VK_ESCAPE);
    EXPECT_EQ(GetFocus(), notes);
    EXPECT_EQ(windowText(notes), L"\t");
    EXPECT_TRUE(IsWindowVisible(mainWindow().handle()));
    DestroyWindow(notes);
}

// Real key presses from the keyboard's input queue, through the program's own message loop: typing, Tab
// and Esc, which ends the loop with exit code zero.
TEST_F(KeyPreview, TheMessageLoopTakesKeysFromTheKeyboardUntilEscEndsIt) {
    std::vector<INPUT> inputs;
    for (const WORD key : {WORD{'7'}, WORD{VK_TAB}, WORD{'8'}, WORD{VK_ESCAPE}})
        for (const DWORD flags : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = key;
            input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
            input.ki.dwFlags = flags;
            inputs.push_back(input);
        }
    const LastText radius(control("编辑框r"));
    const LastText length(control("编辑框L"));
    ASSERT_EQ(SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)), inputs.size());
    EXPECT_EQ(ui::win32::runMessageLoop(), 0);
    EXPECT_EQ(mainWindow().handle(), nullptr);
    EXPECT_EQ(radius.text, L"7");
    EXPECT_EQ(length.text, L"8");
}

} // namespace
} // namespace win32test
