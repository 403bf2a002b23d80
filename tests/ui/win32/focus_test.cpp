// Where the focus goes: Tab and Shift+Tab through the window's edit boxes in the order its definition
// gives, the read-only boxes' caret, and back to the last focused control when the window is activated
// again.
#include "window_fixture.h"

#include "row_names.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace win32test {
namespace {

using corvalen::testing::PrintTo;

// Presses the key and names where the focus went, `count` times.
std::vector<std::string> visits(const ui::win32::MainWindow& window, WORD key, ui::Modifiers held,
                                int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        pressKey(key, held);
        names.push_back(focusedName(window));
    }
    return names;
}

constexpr ui::Modifiers shift{.shift = true};

using FocusOrder = WindowTest;

TEST_F(FocusOrder, TabVisitsTheSixEditBoxesAndWrapsRound) {
    ASSERT_EQ(focusedName(mainWindow()), "编辑框r");
    EXPECT_EQ(visits(mainWindow(), VK_TAB, {}, 12),
              (std::vector<std::string>{"编辑框L", "编辑框h", "编辑框hi", "编辑框V", "编辑框Vh", "编辑框r",
                                        "编辑框L", "编辑框h", "编辑框hi", "编辑框V", "编辑框Vh", "编辑框r"}));
}

TEST_F(FocusOrder, ShiftTabVisitsThemBackwards) {
    EXPECT_EQ(visits(mainWindow(), VK_TAB, shift, 7),
              (std::vector<std::string>{"编辑框Vh", "编辑框V", "编辑框hi", "编辑框h", "编辑框L", "编辑框r",
                                        "编辑框Vh"}));
}

TEST_F(FocusOrder, FromTheStartButtonTabGoesToTheRadiusAndShiftTabToTheLastResult) {
    const HWND button = control("按钮1");
    SendMessageW(button, BM_CLICK, 0, 0);
    ASSERT_EQ(GetFocus(), button);
    EXPECT_EQ(visits(mainWindow(), VK_TAB, {}, 1), std::vector<std::string>{"编辑框r"});

    SendMessageW(button, BM_CLICK, 0, 0);
    EXPECT_EQ(visits(mainWindow(), VK_TAB, shift, 1), std::vector<std::string>{"编辑框Vh"});
}

TEST_F(FocusOrder, TabKeepsEachBoxsCaretAndSelectsNothing) {
    const HWND length = control("编辑框L");
    const HWND volume = control("编辑框V");
    SetFocus(length);
    for (const wchar_t c : std::wstring(L"12345"))
        SendMessageW(length, WM_CHAR, c, 1);
    SendMessageW(length, EM_SETSEL, 2, 2);
    mainWindow().writeContent("编辑框V", "44.17865");
    SendMessageW(volume, EM_SETSEL, 3, 3);

    for (int i = 0; i < 6; ++i) {
        pressKey(VK_TAB);
        const Selection selected = selection(GetFocus());
        EXPECT_EQ(selected.start, selected.end) << focusedName(mainWindow());
    }
    ASSERT_EQ(GetFocus(), length);
    EXPECT_EQ(selection(length), (Selection{2, 2}));
    for (int i = 0; i < 3; ++i) // to 编辑框r, 编辑框Vh, 编辑框V
        pressKey(VK_TAB, shift);
    ASSERT_EQ(GetFocus(), volume);
    EXPECT_EQ(selection(volume), (Selection{3, 3}));
}

struct OrderVariant {
    const char* name;
    std::function<void(DefinitionCopy&)> change;
    std::vector<std::string> order; // from the initial focus on
};

const OrderVariant orderVariants[] = {
    {"TabOrderNumbersComeFirst",
     [](DefinitionCopy& d) {
         d.entry("编辑框r").tabOrder = 1;
         d.entry("编辑框h").tabOrder = 2;
         d.entry("编辑框Vh").tabOrder = 1;
     },
     {"编辑框L", "编辑框hi", "编辑框V", "编辑框r", "编辑框Vh", "编辑框h"}},
    {"DisabledHiddenAndNoTabStopAreSkipped",
     [](DefinitionCopy& d) {
         d.entry("编辑框h").disabled = true;
         d.entry("编辑框V").visible = false;
         d.entry("编辑框L").tabStop = false;
     },
     {"编辑框r", "编辑框hi", "编辑框Vh"}},
};

class FocusOrderOf : public ::testing::TestWithParam<OrderVariant> {};

TEST_P(FocusOrderOf, TheDefinitionDecidesTheOrder) {
    DefinitionCopy copy;
    GetParam().change(copy);
    const std::unique_ptr<ui::win32::MainWindow> window = buildActive(copy.definition());
    ASSERT_NE(window, nullptr);
    const std::vector<std::string>& order = GetParam().order;
    EXPECT_EQ(focusedName(*window), order.front());
    std::vector<std::string> wrapped(order.begin() + 1, order.end());
    wrapped.push_back(order.front());
    EXPECT_EQ(visits(*window, VK_TAB, {}, static_cast<int>(order.size())), wrapped);
}

INSTANTIATE_TEST_SUITE_P(Variants, FocusOrderOf, ::testing::ValuesIn(orderVariants),
                         corvalen::testing::RowName{});

using ReadOnlyBox = WindowTest;

TEST_F(ReadOnlyBox, TakesTheFocusShowsItsCaretAndKeepsItsText) {
    const HWND box = control("编辑框V");
    mainWindow().writeContent("编辑框V", "44.17865");
    SendMessageW(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 12));
    SendMessageW(box, WM_LBUTTONUP, 0, MAKELPARAM(4, 12));
    ASSERT_EQ(GetFocus(), box);
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    ASSERT_TRUE(GetGUIThreadInfo(GetCurrentThreadId(), &thread));
    EXPECT_EQ(thread.hwndCaret, box);

    for (const wchar_t c : std::wstring(L"12a.-\b"))
        SendMessageW(box, WM_CHAR, c, 1);
    SendMessageW(box, WM_CUT, 0, 0);
    SendMessageW(box, WM_PASTE, 0, 0);
    EXPECT_EQ(windowText(box), L"44.17865");
}

TEST_F(ReadOnlyBox, LetsTheUserSelectAndCopy) {
    const HWND box = control("编辑框Vh");
    mainWindow().writeContent("编辑框Vh", "16.464");
    SetFocus(box);
    pressKey(VK_END);
    pressKey(VK_HOME, shift);
    EXPECT_EQ(selection(box), (Selection{0, 6}));
    SendMessageW(box, WM_COPY, 0, 0);
    ASSERT_TRUE(OpenClipboard(box));
    const auto memory = GetClipboardData(CF_UNICODETEXT);
    const std::wstring copied = memory != nullptr ? static_cast<const wchar_t*>(GlobalLock(memory)) : L"";
    if (memory != nullptr)
        GlobalUnlock(memory);
    CloseClipboard();
    EXPECT_EQ(copied, L"16.464");
}

// A top-level window of the test's own, to move the activation away from the main window.
class OtherWindow {
public:
    OtherWindow()
        : window_(CreateWindowExW(0, L"Static", L"other", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 100, 50, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr)) {
        SetForegroundWindow(window_);
        SetActiveWindow(window_);
        pumpMessages();
    }
    ~OtherWindow() { DestroyWindow(window_); }
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;
    HWND handle() const { return window_; }

private:
    HWND window_;
};

void activate(HWND window) {
    SetForegroundWindow(window);
    SetActiveWindow(window);
    pumpMessages();
}

using InitialFocus = WindowTest;

TEST_F(InitialFocus, ReturnsToTheControlThatHadItWhenTheWindowWasDeactivated) {
    SetFocus(control("编辑框hi"));
    {
        const OtherWindow other;
        ASSERT_EQ(GetActiveWindow(), other.handle());
        activate(mainWindow().handle());
    }
    EXPECT_EQ(GetActiveWindow(), mainWindow().handle());
    EXPECT_EQ(focusedName(mainWindow()), "编辑框hi");

    SendMessageW(control("按钮1"), BM_CLICK, 0, 0);
    {
        const OtherWindow other;
        activate(mainWindow().handle());
    }
    EXPECT_EQ(focusedName(mainWindow()), "按钮1");
}

TEST_F(InitialFocus, GoesToTheFirstCandidateWhenTheRememberedControlCannotTakeIt) {
    SetFocus(control("编辑框hi"));
    {
        const OtherWindow other;
        EnableWindow(control("编辑框hi"), FALSE);
        activate(mainWindow().handle());
    }
    EXPECT_EQ(focusedName(mainWindow()), "编辑框r");
}

} // namespace
} // namespace win32test
