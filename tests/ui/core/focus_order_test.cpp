// The keyboard's order of the main window's controls, and the step through an order with its wrap-round.
#include "ui/core/definition/window_definition.h"
#include "ui/core/rules/focus_order.h"

#include "row_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace {

using corvalen::testing::PrintTo;

std::vector<std::string_view> namesInOrder(bool candidatesOnly) {
    const auto controls = ui::mainWindowDefinition().controls;
    std::vector<std::string_view> names;
    for (const std::size_t index : ui::keyboardOrder(controls))
        if (!candidatesOnly || controls[index].tabStop)
            names.push_back(controls[index].name);
    return names;
}

TEST(MainWindowKeyboardOrder, VisitsTheFourInputsThenTheTwoResults) {
    EXPECT_EQ(namesInOrder(true), (std::vector<std::string_view>{"编辑框r", "编辑框L", "编辑框h", "编辑框hi",
                                                                 "编辑框V", "编辑框Vh"}));
}

// All tab order numbers are 0, so the order is the definition's backwards: the start button, which the
// definition lists just after 编辑框r's label, comes just before 编辑框r.
TEST(MainWindowKeyboardOrder, PutsTheStartButtonJustBeforeTheRadius) {
    const std::vector<std::string_view> all = namesInOrder(false);
    ASSERT_EQ(all.size(), 19u);
    EXPECT_EQ(all.front(), "图片框1");
    EXPECT_EQ(all.back(), "透明标签8");
    const auto button = std::find(all.begin(), all.end(), "按钮1");
    ASSERT_NE(button, all.end());
    EXPECT_EQ(*(button + 1), "透明标签1");
    EXPECT_EQ(*(button + 2), "编辑框r");
}

TEST(KeyboardOrder, SortsByTabOrderNumberAndLaterEntriesFirstAmongEqualNumbers) {
    const ui::ControlDefinition controls[] = {
        {.name = "a", .tabOrder = 2}, {.name = "b", .tabOrder = 1},  {.name = "c", .tabOrder = 2},
        {.name = "d", .tabOrder = 1}, {.name = "e", .tabOrder = -1},
    };
    EXPECT_EQ(ui::keyboardOrder(controls), (std::vector<std::size_t>{4, 3, 1, 2, 0}));
}

struct StepCase {
    const char* name;
    std::size_t count;
    std::set<std::size_t> candidates;
    std::optional<std::size_t> from;
    ui::Direction direction;
    std::optional<std::size_t> expected;
};

class StepInOrder : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepInOrder, GoesToTheNextCandidateWrappingRound) {
    const StepCase& c = GetParam();
    EXPECT_EQ(ui::stepInOrder(c.count, c.from, c.direction,
                              [&c](std::size_t index) { return c.candidates.contains(index); }),
              c.expected);
}

using ui::Direction;
INSTANTIATE_TEST_SUITE_P(
    Orders, StepInOrder,
    ::testing::Values(
        StepCase{"NextSkipsNonCandidates", 6, {1, 3, 5}, 1, Direction::Next, 3},
        StepCase{"NextWrapsAtTheEnd", 6, {1, 3, 5}, 5, Direction::Next, 1},
        StepCase{"PreviousWrapsAtTheStart", 6, {1, 3, 5}, 1, Direction::Previous, 5},
        StepCase{"FromANonCandidateCountsFromItsPlace", 6, {1, 3, 5}, 2, Direction::Previous, 1},
        StepCase{"FromNowhereNextIsTheFirst", 6, {1, 3, 5}, std::nullopt, Direction::Next, 1},
        StepCase{"FromNowherePreviousIsTheLast", 6, {1, 3, 5}, std::nullopt, Direction::Previous, 5},
        StepCase{"TheOnlyCandidateFollowsItself", 6, {4}, 4, Direction::Next, 4},
        StepCase{"NoCandidate", 6, {}, 2, Direction::Next, std::nullopt},
        StepCase{"EmptyOrder", 0, {}, std::nullopt, Direction::Previous, std::nullopt}),
    corvalen::testing::RowName{});

} // namespace
