// Building the window from a definition: the order of the building steps, definitions that cannot be
// built, and what start-up does with each outcome.
#include "window_fixture.h"

#include "ui/win32/app/start_up.h"
#include "ui/win32/theme/theme.h"
#include "ui/win32/window/main_window.h"
#include "ui/win32/window/window_builder.h"

#include "row_names.h"

#include <functional>
#include <ostream>
#include <vector>

namespace win32test {
namespace {

using corvalen::testing::PrintTo;

struct Snapshot {
    ui::Event event;
    bool windowVisible;
    int controlsShown; // controls that lie in their final parent and are not hidden
};

std::vector<Snapshot> snapshots;

void record(ui::WindowContent& content, ui::Event event) {
    auto& window = dynamic_cast<ui::win32::MainWindow&>(content);
    int shown = 0;
    for (const ui::ControlDefinition& control : ui::mainWindowDefinition().controls) {
        const HWND handle = window.control(control.name);
        const HWND parent = control.parent.empty() ? window.handle() : window.control(control.parent);
        if (handle != nullptr && GetParent(handle) == parent &&
            (GetWindowLongPtrW(handle, GWL_STYLE) & WS_VISIBLE))
            ++shown;
    }
    snapshots.push_back({event, IsWindowVisible(window.handle()) != FALSE, shown});
}

void recordCreated(ui::WindowContent& window) {
    record(window, ui::Event::Created);
}
void recordMoved(ui::WindowContent& window) {
    record(window, ui::Event::Moved);
}
void recordResized(ui::WindowContent& window) {
    record(window, ui::Event::Resized);
}

int clicks = 0;
void countClick(ui::WindowContent&) {
    ++clicks;
}

// The main windows of this thread.
std::vector<HWND> mainWindows() {
    std::vector<HWND> found;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM list) {
            if (ui::win32::MainWindow::fromHandle(window) != nullptr)
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

TEST(WindowBuilding, RaisesCreatedThenMovedThenResizedWhileTheWindowIsHiddenWithAllControlsShown) {
    const ui::EventBinding recorders[] = {
        {ui::Event::Resized, &recordResized}, // bound first, raised last: the builder decides the order
        {ui::Event::Created, &recordCreated},
        {ui::Event::Moved, &recordMoved},
    };
    DefinitionCopy copy;
    copy.window.events = recorders;
    snapshots.clear();

    const std::unique_ptr<ui::win32::MainWindow> window = buildActive(copy.definition());
    ASSERT_NE(window, nullptr);

    ASSERT_EQ(snapshots.size(), 3u); // showing the window raises neither again
    EXPECT_EQ(snapshots[0].event, ui::Event::Created);
    EXPECT_EQ(snapshots[1].event, ui::Event::Moved);
    EXPECT_EQ(snapshots[2].event, ui::Event::Resized);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(snapshots[i].windowVisible) << i;
        EXPECT_EQ(snapshots[i].controlsShown, 19) << i;
    }
    EXPECT_TRUE(IsWindowVisible(window->handle()));

    // Moving and resizing raise them from now on.
    snapshots.clear();
    SetWindowPos(window->handle(), nullptr, 10, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SetWindowPos(window->handle(), nullptr, 0, 0, 600, 500, SWP_NOMOVE | SWP_NOZORDER);
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(snapshots[0].event, ui::Event::Moved);
    EXPECT_EQ(snapshots[1].event, ui::Event::Resized);
}

TEST(WindowBuilding, TheCreatedEventSwitchesTheThemeOnWithSchemeTwo) {
    const std::unique_ptr<ui::win32::MainWindow> window = buildActive(ui::mainWindowDefinition());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ui::win32::themeScheme(), 2);
}

TEST(WindowBuilding, TheButtonReportsOneClickPerClickOrSpaceButIgnoresEnter) {
    const ui::EventBinding counter[] = {{ui::Event::Clicked, &countClick}};
    DefinitionCopy copy;
    copy.entry("按钮1").events = counter;
    const std::unique_ptr<ui::win32::MainWindow> window = buildActive(copy.definition());
    ASSERT_NE(window, nullptr);
    const HWND button = window->control("按钮1");
    clicks = 0;

    SendMessageW(button, BM_CLICK, 0, 0);
    pumpMessages();
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(GetFocus(), button);
    pressKey(VK_SPACE);
    EXPECT_EQ(clicks, 2);
    pressKey(VK_RETURN);
    EXPECT_EQ(clicks, 2); // not a default button
}

const ui::EventBinding strayClick[] = {{ui::Event::Clicked, &countClick}};

struct BrokenDefinition {
    const char* name;
    std::function<void(DefinitionCopy&)> breakIt;
};

const BrokenDefinition brokenDefinitions[] = {
    {"UnknownParent", [](DefinitionCopy& d) { d.entry("编辑框r").parent = "分组框9"; }},
    {"ParentThatIsNoGroupBox", [](DefinitionCopy& d) { d.entry("编辑框r").parent = "编辑框V"; }},
    {"NameUsedTwice", [](DefinitionCopy& d) { d.entry("编辑框L").name = "编辑框h"; }},
    {"ClickBoundToAnEditBox", [](DefinitionCopy& d) { d.entry("编辑框r").events = strayClick; }},
};

class UnbuildableDefinition : public ::testing::TestWithParam<BrokenDefinition> {};

TEST_P(UnbuildableDefinition, GivesNoWindowAndLeavesNoneBehind) {
    DefinitionCopy copy;
    GetParam().breakIt(copy);
    const ui::win32::BuildResult built = ui::win32::buildMainWindow(copy.definition());
    EXPECT_EQ(built.window, nullptr);
    EXPECT_FALSE(built.error.empty());
    EXPECT_TRUE(mainWindows().empty());
}

TEST_P(UnbuildableDefinition, MakesStartUpShowItsErrorWithoutOwnerAndReturnMinusOne) {
    MessageBoxGuard guard;
    DefinitionCopy copy;
    GetParam().breakIt(copy);
    EXPECT_EQ(ui::win32::startUp(copy.definition()), -1);

    const std::vector<MessageBoxSeen> seen = guard.take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, L"Corvalen");
    EXPECT_EQ(seen[0].text, L"加载启动窗口失败。");
    EXPECT_FALSE(seen[0].hasOwner);
    EXPECT_TRUE(seen[0].errorIcon);
    EXPECT_TRUE(mainWindows().empty());
    EXPECT_EQ(takeQuit(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Definitions, UnbuildableDefinition, ::testing::ValuesIn(brokenDefinitions),
                         corvalen::testing::RowName{});

struct StartUpSeen {
    bool windowShown = false;
    std::string focused;
};
StartUpSeen startUpSeen;

// Runs once the message loop takes its first message: looks at the window, then closes it as its close
// button does.
void CALLBACK lookThenClose(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    for (const HWND window : mainWindows()) {
        startUpSeen.windowShown = IsWindowVisible(window) != FALSE && GetActiveWindow() == window;
        startUpSeen.focused = focusedName(*ui::win32::MainWindow::fromHandle(window));
        PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
}

TEST(StartUp, ShowsTheWindowAndReturnsZeroOnceItIsClosed) {
    startUpSeen = {};
    SetTimer(nullptr, 0, 10, &lookThenClose);
    EXPECT_EQ(ui::win32::startUp(ui::mainWindowDefinition()), 0);
    EXPECT_TRUE(startUpSeen.windowShown);
    EXPECT_EQ(startUpSeen.focused, "编辑框r");
    EXPECT_TRUE(mainWindows().empty());
}

} // namespace
} // namespace win32test
