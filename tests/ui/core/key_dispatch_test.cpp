// What the window does with the keys it takes, through a fake front-end that records what it is asked to
// do: Tab and Shift+Tab move the focus, Esc closes, F1 does nothing, Enter clicks a default button or
// moves on, and Alt with a letter or digit clicks the button that marks it or moves the focus on from
// the label or frame that marks it.
#include "ui/core/definition/window_definition.h"
#include "ui/core/rules/key_actions.h"
#include "ui/core/rules/key_dispatch.h"

#include "row_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using corvalen::testing::PrintTo;

using ui::EnterOutcome;
using ui::KeyAction;

struct FakeControl {
    std::string name;
    bool button = false; // a push button or a check box; otherwise a label, a frame or an edit box
    bool defaultButton = false;
    std::optional<char32_t> mnemonic = std::nullopt;
    bool usable = true;
};

// A small window, in definition order:
//   label "&Name" before the edit box name; frame "Size (&2)" before the edit box size; a hidden button
//   "&Go"; the button "&Go"; the check box "&Fast"; the default buttons spare (hidden), ok and apply; a
//   button "&Go again".
// The keyboard visits name, size, go, fast, ok, apply and round again; the label and the frame stand just
// before the control they name, and the hidden buttons are no candidates.
class FakeWindow {
public:
    using Control = const FakeControl*;

    explicit FakeWindow(const std::vector<std::string>& hidden, bool anyCandidate)
        : anyCandidate_(anyCandidate) {
        for (FakeControl& control : controls_)
            if (std::ranges::find(hidden, control.name) != hidden.end())
                control.usable = false;
    }

    Control named(const std::string& name) const {
        for (const FakeControl& control : controls_)
            if (control.name == name)
                return &control;
        ADD_FAILURE() << "no control " << name;
        return nullptr;
    }

    std::size_t controlCount() const { return controls_.size(); }
    Control control(std::size_t index) const { return &controls_[index]; }
    std::optional<char32_t> mnemonic(std::size_t index) const { return controls_[index].mnemonic; }
    bool isButton(std::size_t index) const { return controls_[index].button; }
    bool isDefaultButton(Control control) const { return control->defaultButton; }
    bool usable(Control control) const { return control->usable; }
    Control next(Control from) const { return step(from, next_); }
    Control previous(Control from) const { return step(from, previous_); }
    void focus(Control control) { calls.push_back("focus " + control->name); }
    void click(Control control) { calls.push_back("click " + control->name); }
    void close() { calls.push_back("close"); }

    std::vector<std::string> calls;

private:
    Control step(Control from, const std::map<std::string, std::string>& order) const {
        if (!anyCandidate_)
            return nullptr;
        return named(order.at(from != nullptr ? from->name : ""));
    }

    std::vector<FakeControl> controls_{
        {.name = "label", .mnemonic = U'N'},
        {.name = "name"},
        {.name = "frame", .mnemonic = U'2'},
        {.name = "size"},
        {.name = "hiddenGo", .button = true, .mnemonic = U'G', .usable = false},
        {.name = "go", .button = true, .mnemonic = U'G'},
        {.name = "fast", .button = true, .mnemonic = U'F'},
        {.name = "spare", .button = true, .defaultButton = true, .usable = false},
        {.name = "ok", .button = true, .defaultButton = true},
        {.name = "apply", .button = true, .defaultButton = true},
        {.name = "goAgain", .button = true, .mnemonic = U'G'},
    };
    // "" is no control: Tab starts at the first candidate, Shift+Tab at the last.
    std::map<std::string, std::string> next_{{"", "name"},      {"label", "name"}, {"name", "size"},
                                             {"frame", "size"}, {"size", "go"},    {"hiddenGo", "go"},
                                             {"go", "fast"},    {"fast", "ok"},    {"spare", "ok"},
                                             {"ok", "apply"},   {"apply", "name"}, {"goAgain", "name"}};
    std::map<std::string, std::string> previous_{{"", "apply"},     {"label", "apply"}, {"name", "apply"},
                                                 {"frame", "name"}, {"size", "name"},   {"hiddenGo", "size"},
                                                 {"go", "size"},    {"fast", "go"},     {"spare", "fast"},
                                                 {"ok", "fast"},    {"apply", "ok"},    {"goAgain", "apply"}};
    bool anyCandidate_ = true;
};

struct DispatchCase {
    const char* label;
    KeyAction action;
    const char* focused = nullptr; // none: the focus is on no control of the window
    char32_t character = 0;
    bool enterMovesFocus = false;
    std::vector<std::string> hidden = {};
    bool anyCandidate = true;
    std::vector<std::string> calls = {};
    EnterOutcome enter = EnterOutcome::PassOn; // read only for Enter
};

class KeyDispatch : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(KeyDispatch, AsksTheFrontEndForWhatTheKeyDoes) {
    const DispatchCase& row = GetParam();
    FakeWindow window(row.hidden, row.anyCandidate);
    const FakeWindow::Control focused = row.focused != nullptr ? window.named(row.focused) : nullptr;
    ui::WindowSettings settings;
    settings.enterMovesFocus = row.enterMovesFocus;
    if (row.action == KeyAction::Enter) {
        EXPECT_EQ(ui::enterOutcomeIn(window, focused, settings), row.enter);
    }
    ui::performKeyAction(window, row.action, row.character, focused, settings);
    EXPECT_EQ(window.calls, row.calls);
}

using Calls = std::vector<std::string>;
using Hidden = std::vector<std::string>;

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyDispatch,
    ::testing::Values(
        // Tab and Shift+Tab: to the next or previous candidate, round at the ends.
        DispatchCase{.label = "TabToTheNext",
                     .action = KeyAction::Next,
                     .focused = "name",
                     .calls = Calls{"focus size"}},
        DispatchCase{.label = "TabRoundToTheFirst",
                     .action = KeyAction::Next,
                     .focused = "apply",
                     .calls = Calls{"focus name"}},
        DispatchCase{.label = "TabFromNoControl", .action = KeyAction::Next, .calls = Calls{"focus name"}},
        DispatchCase{.label = "ShiftTabToThePrevious",
                     .action = KeyAction::Previous,
                     .focused = "size",
                     .calls = Calls{"focus name"}},
        DispatchCase{.label = "ShiftTabRoundToTheLast",
                     .action = KeyAction::Previous,
                     .focused = "name",
                     .calls = Calls{"focus apply"}},
        DispatchCase{.label = "TabWithNoCandidate",
                     .action = KeyAction::Next,
                     .focused = "name",
                     .anyCandidate = false},
        DispatchCase{
            .label = "ShiftTabWithNoCandidate", .action = KeyAction::Previous, .anyCandidate = false},
        // Esc closes, and nothing is asked of the window after it; F1 and other keys do nothing.
        DispatchCase{
            .label = "EscCloses", .action = KeyAction::Close, .focused = "name", .calls = Calls{"close"}},
        DispatchCase{.label = "F1DoesNothing", .action = KeyAction::Help, .focused = "name"},
        DispatchCase{.label = "NoActionDoesNothing", .action = KeyAction::None, .focused = "ok"},
        // Enter: a focused default button is clicked, whatever the setting.
        DispatchCase{.label = "EnterOnTheDefaultButton",
                     .action = KeyAction::Enter,
                     .focused = "ok",
                     .calls = Calls{"click ok"},
                     .enter = EnterOutcome::ClickFocused},
        DispatchCase{.label = "EnterOnTheSecondDefaultButton",
                     .action = KeyAction::Enter,
                     .focused = "apply",
                     .calls = Calls{"click apply"},
                     .enter = EnterOutcome::ClickFocused},
        DispatchCase{.label = "EnterOnTheDefaultButtonMovingFocus",
                     .action = KeyAction::Enter,
                     .focused = "ok",
                     .enterMovesFocus = true,
                     .calls = Calls{"click ok"},
                     .enter = EnterOutcome::ClickFocused},
        // Then the setting: the focus moves on as by Tab.
        DispatchCase{.label = "EnterMovesFocus",
                     .action = KeyAction::Enter,
                     .focused = "name",
                     .enterMovesFocus = true,
                     .calls = Calls{"focus size"},
                     .enter = EnterOutcome::MoveFocus},
        DispatchCase{.label = "EnterMovesFocusFromAButton",
                     .action = KeyAction::Enter,
                     .focused = "go",
                     .enterMovesFocus = true,
                     .calls = Calls{"focus fast"},
                     .enter = EnterOutcome::MoveFocus},
        DispatchCase{.label = "EnterMovesFocusFromNoControl",
                     .action = KeyAction::Enter,
                     .enterMovesFocus = true,
                     .calls = Calls{"focus name"},
                     .enter = EnterOutcome::MoveFocus},
        // Then the first visible, enabled default button of the definition is clicked.
        DispatchCase{.label = "EnterClicksTheFirstDefault",
                     .action = KeyAction::Enter,
                     .focused = "name",
                     .calls = Calls{"click ok"},
                     .enter = EnterOutcome::ClickFirstDefault},
        DispatchCase{.label = "EnterOnAnotherButton",
                     .action = KeyAction::Enter,
                     .focused = "go",
                     .calls = Calls{"click ok"},
                     .enter = EnterOutcome::ClickFirstDefault},
        DispatchCase{.label = "EnterFromNoControl",
                     .action = KeyAction::Enter,
                     .calls = Calls{"click ok"},
                     .enter = EnterOutcome::ClickFirstDefault},
        DispatchCase{.label = "EnterPassesAHiddenDefault",
                     .action = KeyAction::Enter,
                     .focused = "name",
                     .hidden = Hidden{"ok"},
                     .calls = Calls{"click apply"},
                     .enter = EnterOutcome::ClickFirstDefault},
        // With none of these Enter goes on to the focused control: the window does nothing.
        DispatchCase{.label = "EnterWithNoUsableDefault",
                     .action = KeyAction::Enter,
                     .focused = "name",
                     .hidden = Hidden{"ok", "apply"},
                     .enter = EnterOutcome::PassOn},
        // Alt with a letter or digit: the first usable control in definition order that marks it.
        DispatchCase{.label = "AltClicksTheButton",
                     .action = KeyAction::Mnemonic,
                     .focused = "name",
                     .character = U'G',
                     .calls = Calls{"click go"}},
        DispatchCase{.label = "AltPassesAHiddenButton",
                     .action = KeyAction::Mnemonic,
                     .focused = "name",
                     .character = U'G',
                     .hidden = Hidden{"go"},
                     .calls = Calls{"click goAgain"}},
        DispatchCase{.label = "AltClicksACheckBox",
                     .action = KeyAction::Mnemonic,
                     .focused = "size",
                     .character = U'F',
                     .calls = Calls{"click fast"}},
        DispatchCase{.label = "AltOnALabelFocusesTheControlAfterIt",
                     .action = KeyAction::Mnemonic,
                     .focused = "size",
                     .character = U'N',
                     .calls = Calls{"focus name"}},
        DispatchCase{.label = "AltOnAFrameFocusesTheControlAfterIt",
                     .action = KeyAction::Mnemonic,
                     .focused = "ok",
                     .character = U'2',
                     .calls = Calls{"focus size"}},
        DispatchCase{.label = "AltFromNoControl",
                     .action = KeyAction::Mnemonic,
                     .character = U'N',
                     .calls = Calls{"focus name"}},
        DispatchCase{.label = "AltOnAHiddenLabel",
                     .action = KeyAction::Mnemonic,
                     .focused = "size",
                     .character = U'N',
                     .hidden = Hidden{"label"}},
        DispatchCase{.label = "AltMarkedNowhere",
                     .action = KeyAction::Mnemonic,
                     .focused = "name",
                     .character = U'X'}),
    corvalen::testing::RowName{});

} // namespace
