// The program's own definition can be built; a broken one is refused, with the reason.
#include "ui/core/definition/definition_check.h"
#include "ui/core/definition/window_definition.h"

#include "main_window_values.h"
#include "row_names.h"
#include "window_definition_copy.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using corvalen::testing::PrintTo;

void handle(ui::WindowContent&) {}

const ui::EventBinding strayClick[] = {{ui::Event::Clicked, &handle}};
const ui::EventBinding clickWithoutHandler[] = {{ui::Event::Clicked, nullptr}};
const ui::EventBinding windowEvents[] = {{ui::Event::Resized, &handle}, {ui::Event::Moved, &handle}};

using Copy = uishared::DefinitionCopy;

std::string check(const Copy& copy) {
    return ui::checkDefinition(copy.definition());
}

TEST(CheckDefinition, AcceptsTheMainWindow) {
    EXPECT_EQ(ui::checkDefinition(ui::mainWindowDefinition()), "");
}

TEST(CheckDefinition, AcceptsTheEventsTheWindowRaises) {
    Copy copy;
    copy.window.events = windowEvents;
    EXPECT_EQ(check(copy), "");
}

// Every name of the main window is unique and not empty, and 编辑框r and 透明标签1 lie in 分组框1, a group
// box in the window.
TEST(MainWindowDefinition, NamesAreUniqueAndParentsAreGroupBoxes) {
    std::map<std::string_view, int> count;
    for (const ui::ControlDefinition& control : ui::mainWindowDefinition().controls)
        ++count[control.name];
    EXPECT_EQ(count.size(), std::size(uishared::controls));
    for (const ui::ControlDefinition& control : ui::mainWindowDefinition().controls) {
        if (!control.parent.empty()) {
            EXPECT_EQ(control.parent, "分组框1") << control.name;
        }
    }
}

struct BrokenDefinition {
    const char* name;
    std::function<void(Copy&)> breakIt;
    const char* reason;
};

const BrokenDefinition brokenDefinitions[] = {
    {"UnknownParent", [](Copy& d) { d.entry("编辑框r").parent = "分组框9"; },
     "control \"编辑框r\": unknown parent"},
    {"ParentThatIsNoGroupBox", [](Copy& d) { d.entry("编辑框r").parent = "编辑框V"; },
     "control \"编辑框r\": the parent is not a group box lying in the window"},
    {"GroupBoxesInsideEachOther",
     [](Copy& d) {
         d.entry("分组框2").parent = "分组框1";
         d.entry("分组框1").parent = "分组框2";
     },
     "control \"编辑框r\": the parent is not a group box lying in the window"},
    {"ControlItsOwnParent", [](Copy& d) { d.entry("分组框1").parent = "分组框1"; },
     "control \"编辑框r\": the parent is not a group box lying in the window"},
    {"NameUsedTwice", [](Copy& d) { d.entry("编辑框L").name = "编辑框h"; },
     "control \"编辑框h\": the name is used twice"},
    {"EmptyName", [](Copy& d) { d.entry("透明标签3").name = ""; }, "a control has no name"},
    {"ClickBoundToAnEditBox", [](Copy& d) { d.entry("编辑框r").events = strayClick; },
     "control \"编辑框r\": a binding to an event this kind does not raise"},
    {"ClickBoundToALabel", [](Copy& d) { d.entry("透明标签1").events = strayClick; },
     "control \"透明标签1\": a binding to an event this kind does not raise"},
    {"ClickWithoutHandler", [](Copy& d) { d.entry("按钮1").events = clickWithoutHandler; },
     "control \"按钮1\": a binding to an event this kind does not raise"},
    {"ClickBoundToTheWindow", [](Copy& d) { d.window.events = strayClick; },
     "the window has a binding to an event it does not raise"},
};

class BrokenDefinitionCheck : public ::testing::TestWithParam<BrokenDefinition> {};

TEST_P(BrokenDefinitionCheck, NamesTheProblem) {
    Copy copy;
    GetParam().breakIt(copy);
    EXPECT_EQ(check(copy), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Definitions, BrokenDefinitionCheck, ::testing::ValuesIn(brokenDefinitions),
                         corvalen::testing::RowName{});

} // namespace
