// Which key does what in the window's key preview: the actions, Enter's outcome, which keys the window
// takes, and the mnemonic a caption marks.
#include "ui/core/definition/window_definition.h"
#include "ui/core/rules/key_actions.h"

#include "row_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using corvalen::testing::PrintTo;

using ui::KeyAction;
using ui::KeyCode;
using ui::Modifiers;

struct KeyCase {
    const char* name;
    KeyCode key;
    Modifiers held;
    KeyAction action;
};

class KeyActionOf : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyActionOf, FollowsTheKeyAndOnlyTheModifiersNamed) {
    EXPECT_EQ(ui::keyAction(GetParam().key, GetParam().held), GetParam().action);
}

constexpr Modifiers none{};
constexpr Modifiers shift{.shift = true};
constexpr Modifiers control{.control = true};
constexpr Modifiers alt{.alt = true};

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyActionOf,
    ::testing::Values(KeyCase{"Tab", KeyCode::Tab, none, KeyAction::Next},
                      KeyCase{"ShiftTab", KeyCode::Tab, shift, KeyAction::Previous},
                      KeyCase{"Backtab", KeyCode::Backtab, none, KeyAction::Previous},
                      KeyCase{"ShiftBacktab", KeyCode::Backtab, shift, KeyAction::Previous},
                      KeyCase{"CtrlTab", KeyCode::Tab, control, KeyAction::None},
                      KeyCase{"AltTab", KeyCode::Tab, alt, KeyAction::None},
                      KeyCase{"Return", KeyCode::Return, none, KeyAction::Enter},
                      KeyCase{"KeypadEnter", KeyCode::Enter, none, KeyAction::Enter},
                      KeyCase{"ShiftReturn", KeyCode::Return, shift, KeyAction::None},
                      KeyCase{"Esc", KeyCode::Escape, none, KeyAction::Close},
                      KeyCase{"ShiftEsc", KeyCode::Escape, shift, KeyAction::None},
                      KeyCase{"F1", KeyCode::F1, none, KeyAction::Help},
                      KeyCase{"AltF1", KeyCode::F1, alt, KeyAction::None},
                      KeyCase{"AltLetter", KeyCode::Letter, alt, KeyAction::Mnemonic},
                      KeyCase{"AltDigit", KeyCode::Digit, alt, KeyAction::Mnemonic},
                      KeyCase{"AltShiftLetter", KeyCode::Letter, Modifiers{.shift = true, .alt = true},
                              KeyAction::None},
                      KeyCase{"PlainLetter", KeyCode::Letter, none, KeyAction::None},
                      KeyCase{"CtrlLetter", KeyCode::Letter, control, KeyAction::None},
                      KeyCase{"AltOther", KeyCode::Other, alt, KeyAction::None},
                      KeyCase{"MetaTab", KeyCode::Tab, Modifiers{.meta = true}, KeyAction::None}),
    corvalen::testing::RowName{});

TEST(EnterOutcome, FocusedDefaultButtonFirstThenTheSettingThenAnyDefaultButton) {
    using ui::EnterOutcome;
    EXPECT_EQ(ui::enterOutcome(true, true, true), EnterOutcome::ClickFocused);
    EXPECT_EQ(ui::enterOutcome(false, true, true), EnterOutcome::MoveFocus);
    EXPECT_EQ(ui::enterOutcome(false, false, true), EnterOutcome::ClickFirstDefault);
    EXPECT_EQ(ui::enterOutcome(false, false, false), EnterOutcome::PassOn);
}

// The main window has no default button and does not move the focus on Enter, so Enter reaches the
// focused control; Esc closes it, and F1 is taken although it does nothing.
TEST(WindowTakes, TheMainWindowsKeys) {
    const ui::WindowSettings& settings = ui::mainWindowDefinition().window;
    const ui::EnterOutcome enter = ui::enterOutcome(false, settings.enterMovesFocus, false);
    EXPECT_EQ(enter, ui::EnterOutcome::PassOn);
    EXPECT_FALSE(ui::windowTakes(KeyAction::Enter, settings, enter));
    EXPECT_TRUE(ui::windowTakes(KeyAction::Close, settings, enter));
    EXPECT_TRUE(ui::windowTakes(KeyAction::Help, settings, enter));
    EXPECT_TRUE(ui::windowTakes(KeyAction::Next, settings, enter));
    EXPECT_TRUE(ui::windowTakes(KeyAction::Previous, settings, enter));
    EXPECT_TRUE(ui::windowTakes(KeyAction::Mnemonic, settings, enter));
    EXPECT_FALSE(ui::windowTakes(KeyAction::None, settings, enter));
}

TEST(WindowTakes, EscOnlyWithTheSettingAndEnterWhenItDoesSomething) {
    ui::WindowSettings settings;
    settings.escapeCloses = false;
    EXPECT_FALSE(ui::windowTakes(KeyAction::Close, settings, ui::EnterOutcome::PassOn));
    EXPECT_TRUE(ui::windowTakes(KeyAction::Enter, settings, ui::EnterOutcome::MoveFocus));
    EXPECT_TRUE(ui::windowTakes(KeyAction::Enter, settings, ui::EnterOutcome::ClickFirstDefault));
}

struct MnemonicCase {
    const char* name;
    const char* caption;
    std::optional<char32_t> mnemonic;
};

class MnemonicOf : public ::testing::TestWithParam<MnemonicCase> {};

TEST_P(MnemonicOf, IsTheCharacterAfterASingleAmpersand) {
    EXPECT_EQ(ui::mnemonicOf(GetParam().caption), GetParam().mnemonic);
}

INSTANTIATE_TEST_SUITE_P(Captions, MnemonicOf,
                         ::testing::Values(MnemonicCase{"LetterInUpperCase", "&start", U'S'},
                                           MnemonicCase{"UpperCaseStays", "Save && E&xit", U'X'},
                                           MnemonicCase{"Digit", "开始(&2)", U'2'},
                                           MnemonicCase{"DoubleAmpersandMarksNothing", "R&&D", std::nullopt},
                                           MnemonicCase{"TrailingAmpersand", "R&", std::nullopt},
                                           MnemonicCase{"FirstMarkCounts", "&a&b", U'A'},
                                           MnemonicCase{"ChineseCharacter", "&开始", U'开'},
                                           MnemonicCase{"None", "开始计算", std::nullopt},
                                           MnemonicCase{"Empty", "", std::nullopt}),
                         corvalen::testing::RowName{});

// No text of the main window marks a mnemonic, so Alt with a letter or digit does nothing there.
TEST(MainWindowMnemonics, NoCaptionMarksOne) {
    for (const ui::ControlDefinition& control : ui::mainWindowDefinition().controls)
        EXPECT_EQ(ui::mnemonicOf(ui::mnemonicText(control.settings)), std::nullopt) << control.name;
}

} // namespace
