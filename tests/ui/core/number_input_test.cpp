// The number input's two rules: which typed characters reach a number box, and the normal form of a box's
// text once the box is left.
#include "ui/core/rules/number_input.h"

#include "row_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

using corvalen::testing::PrintTo;

TEST(PassesNumberInput, DigitsMinusAndFullStop) {
    for (const char32_t c : std::u32string_view(U"0123456789-.")) {
        EXPECT_TRUE(ui::passesNumberInput(c)) << static_cast<unsigned>(c);
    }
}

// The box's own editing keys arrive as control characters: Backspace 8, Tab 9, Enter 13, the Ctrl+letter
// codes 1 to 26, Esc 27, DEL 127, and the C1 controls.
TEST(PassesNumberInput, ControlCharacters) {
    for (const char32_t c : std::initializer_list<char32_t>{0x00, 0x01, 0x08, 0x09, 0x0D, 0x16, 0x1A, 0x1B,
                                                            0x1F, 0x7F, 0x80, 0x9F})
        EXPECT_TRUE(ui::passesNumberInput(c)) << static_cast<unsigned>(c);
}

// Letters (also the exponent letters the reader knows), blanks, signs and separators of other locales,
// full-width forms and Chinese characters are all dropped.
TEST(PassesNumberInput, NothingElse) {
    for (const char32_t c : {U' ', U'+', U',', U'e', U'E', U'd', U'D', U'x', U'/', U':', U'\u00A0', U'\uFF11',
                             U'\uFF0E', U'\uFF0D', U'\u5F00', U'\u2212', U'\U0001F600'})
        EXPECT_FALSE(ui::passesNumberInput(c)) << static_cast<unsigned>(c);
}

struct NormalCase {
    const char* name;
    const char* text; // GB2312
    std::optional<std::string> normal;
};

class NormalNumberText : public ::testing::TestWithParam<NormalCase> {};

TEST_P(NormalNumberText, IsTheResultFormWithZeroEmpty) {
    EXPECT_EQ(ui::normalNumberText(GetParam().text), GetParam().normal);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NormalNumberText,
    ::testing::Values(
        NormalCase{"SecondPointEndsTheNumber", "1.2.3", "1.2"}, NormalCase{"LeadingZeros", "007", "7"},
        NormalCase{"TrailingZeroAndPoint", "3.50", "3.5"}, NormalCase{"MinusAfterTheDigits", "12-3", "12"},
        NormalCase{"Zero", "0", ""}, NormalCase{"NegativeZero", "-0", ""}, NormalCase{"NoNumber", "abc", ""},
        NormalCase{"Empty", "", ""}, NormalCase{"LeadingBlanks", " \t5", "5"},
        NormalCase{"Exponent", "1e3", "1000"}, NormalCase{"DExponent", "2d2", "200"},
        NormalCase{"ExponentFormBelowTheFourthDecimal", "0.00001", "1e-005"},
        NormalCase{"ThirteenSignificantDigits", "12345678901234567", "1.234567890123e+016"},
        NormalCase{"FullWidthDigitIsNoDigitHere", "\xA3\xB1", ""}, NormalCase{"Underflow", "-1e-400", ""},
        NormalCase{"BeyondTheRangeStaysAsTyped", "1e999", std::nullopt},
        NormalCase{"NegativeBeyondTheRangeStaysAsTyped", "-1e999", std::nullopt},
        NormalCase{"LargestInRange", "1e308", "1e+308"}),
    corvalen::testing::RowName{});

} // namespace
