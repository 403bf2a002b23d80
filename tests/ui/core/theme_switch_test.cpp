// Switching the theme: what applyTheme answers for each scheme, and whether the theme is on afterwards,
// from a theme that was on or off.
#include "ui/core/rules/theme_switch.h"

#include "row_names.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using corvalen::testing::PrintTo;

// A theme that is only on or off, and the scheme that each switch-on saw.
struct FakeTheme {
    bool on = false;
    int offCalls = 0;
    std::vector<int> schemesSwitchedOnWith = {};
};

int apply(ui::ThemeSwitch& themeSwitch, FakeTheme& theme, int scheme) {
    return themeSwitch.apply(
        scheme,
        [&] {
            ++theme.offCalls;
            const bool wasOn = theme.on;
            theme.on = false;
            return wasOn;
        },
        [&] {
            theme.on = true;
            theme.schemesSwitchedOnWith.push_back(themeSwitch.scheme());
        });
}

struct SwitchCase {
    const char* label;
    int scheme;
    bool wasOn;
    int result;
    bool onAfter;
};

class ThemeSwitching : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(ThemeSwitching, AnswersAndLeavesTheThemeAsTheSchemeSays) {
    const SwitchCase& row = GetParam();
    ui::ThemeSwitch themeSwitch;
    FakeTheme theme{.on = row.wasOn};
    EXPECT_EQ(apply(themeSwitch, theme, row.scheme), row.result);
    EXPECT_EQ(theme.on, row.onAfter);
    EXPECT_EQ(themeSwitch.scheme(), row.scheme);
    // Always off first, even when the same theme goes on again: the controls are read afresh.
    EXPECT_EQ(theme.offCalls, 1);
    // Whoever draws the theme when it goes on finds the new scheme already stored.
    EXPECT_EQ(theme.schemesSwitchedOnWith, row.onAfter ? std::vector<int>{row.scheme} : std::vector<int>{});
}

// Schemes 1, 2 and 3 have colours; 0, 4, -1 and anything else have none and leave the theme off.
INSTANTIATE_TEST_SUITE_P(Schemes, ThemeSwitching,
                         ::testing::Values(SwitchCase{"Scheme1FromOff", 1, false, 1, true},
                                           SwitchCase{"Scheme1FromOn", 1, true, 1, true},
                                           SwitchCase{"Scheme2FromOff", 2, false, 1, true},
                                           SwitchCase{"Scheme2FromOn", 2, true, 1, true},
                                           SwitchCase{"Scheme3FromOff", 3, false, 1, true},
                                           SwitchCase{"Scheme3FromOn", 3, true, 1, true},
                                           SwitchCase{"Scheme0FromOff", 0, false, 0, false},
                                           SwitchCase{"Scheme0FromOn", 0, true, 1, false},
                                           SwitchCase{"Scheme4FromOff", 4, false, 0, false},
                                           SwitchCase{"Scheme4FromOn", 4, true, 1, false},
                                           SwitchCase{"SchemeMinus1FromOff", -1, false, 0, false},
                                           SwitchCase{"SchemeMinus1FromOn", -1, true, 1, false},
                                           SwitchCase{"Scheme1000FromOn", 1000, true, 1, false}),
                         corvalen::testing::RowName{});

TEST(ThemeSwitch, RemembersTheLastSchemeFromNoneAtFirst) {
    ui::ThemeSwitch themeSwitch;
    FakeTheme theme;
    EXPECT_EQ(themeSwitch.scheme(), 0);
    apply(themeSwitch, theme, 2);
    apply(themeSwitch, theme, 7);
    EXPECT_EQ(themeSwitch.scheme(), 7);
    EXPECT_FALSE(theme.on);
}

} // namespace
