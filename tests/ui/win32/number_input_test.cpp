// The four number boxes as the user types into them and leaves them: which typed characters they take,
// and the form into which they rewrite their text when they lose the focus.
#include "window_fixture.h"

#include "row_names.h"

#include <commctrl.h>
#include <imm.h>

#include <ostream>
#include <string>

namespace win32test {
namespace {

using corvalen::testing::PrintTo;

class NumberBox : public WindowTest {
protected:
    // 编辑框r, focused as a click focuses it.
    HWND radius() {
        const HWND box = control("编辑框r");
        SetFocus(box);
        EXPECT_EQ(GetFocus(), box);
        return box;
    }
    // Leaves 编辑框r for 编辑框L.
    void leaveRadius() {
        SetFocus(control("编辑框L"));
        EXPECT_NE(GetFocus(), control("编辑框r"));
    }
};

// Each UTF-16 unit as one WM_CHAR, as the keyboard sends a character beyond the basic plane.
void typeCharacters(HWND box, std::wstring_view text, UINT message = WM_CHAR) {
    for (const wchar_t c : text)
        SendMessageW(box, message, c, 1);
}

struct TypingCase {
    const char* name;
    const wchar_t* typed;
    const wchar_t* shown;
};

const TypingCase typingCases[] = {
    {"Digits", L"0123456789", L"0123456789"},
    {"MinusAndFullStopAnywhereAndRepeatedly", L"--1..2-.", L"--1..2-."},
    {"LettersSpacePlusAndComma", L"a Z+,", L""},
    {"ExponentLetters", L"eEdD", L""},
    {"OtherPunctuation", L"!\"#$%&'()*/:;<=>?@[\\]^_`{|}~", L""},
    {"MixedKeepsTheAcceptedInOrder", L"1a2 3,4+5e-6", L"12345-6"},
    {"FullWidthDigitsAndFullStop", L"\uFF11\uFF0E\uFF15", L""},
    {"ChineseCharacters", L"开始", L""},
    {"CharacterOutsideTheBasicPlane",
     L"7\U0001F600"
     L"8",
     L"78"},
};

class NumberBoxTyping : public NumberBox, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(NumberBoxTyping, KeepsOnlyDigitsMinusAndFullStop) {
    const HWND box = radius();
    typeCharacters(box, GetParam().typed);
    EXPECT_EQ(windowText(box), GetParam().shown);
}

TEST_P(NumberBoxTyping, KeepsTheSameFromAnInputMethodsCharacters) {
    const HWND box = radius();
    typeCharacters(box, GetParam().typed, WM_IME_CHAR);
    pumpMessages(); // the box may take them as the WM_CHAR that its default handling posts
    EXPECT_EQ(windowText(box), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Characters, NumberBoxTyping, ::testing::ValuesIn(typingCases),
                         corvalen::testing::RowName{});

TEST_F(NumberBox, KeepsOnlyTheAcceptedCharactersOfAnInputMethodsComposition) {
    const HWND box = radius();
    SendMessageW(box, WM_CHAR, L'5', 1);
    HIMC context = ImmGetContext(box);
    ASSERT_NE(context, nullptr);
    std::wstring composed = L"1开2";
    ASSERT_TRUE(ImmSetCompositionStringW(context, SCS_SETSTR, composed.data(),
                                         static_cast<DWORD>(composed.size() * sizeof(wchar_t)), nullptr, 0));
    pumpMessages();
    ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0); // the user accepts the composition
    pumpMessages();
    ImmReleaseContext(box, context);
    EXPECT_EQ(windowText(box), L"512");
}

TEST_F(NumberBox, KeysTypeThroughTheMessageLoop) {
    radius();
    for (const WORD key : {WORD{'4'}, WORD{'A'}, WORD{VK_OEM_PERIOD}, WORD{'2'}, WORD{VK_SPACE}})
        pressKey(key);
    EXPECT_EQ(windowText(control("编辑框r")), L"4.2");
}

TEST_F(NumberBox, ControlKeysKeepTheirEffect) {
    const HWND box = radius();
    typeCharacters(box, L"12345");
    typeCharacters(box, L"\b"); // Backspace
    EXPECT_EQ(windowText(box), L"1234");
    SendMessageW(box, EM_SETSEL, 0, 2);
    typeCharacters(box, L"\x18"); // Ctrl+X
    EXPECT_EQ(windowText(box), L"34");
    SendMessageW(box, EM_SETSEL, 2, 2);
    typeCharacters(box, L"\x16"); // Ctrl+V
    EXPECT_EQ(windowText(box), L"3412");
}

TEST_F(NumberBox, TakesPastedTextUnfiltered) {
    const HWND box = radius();
    const std::wstring text = L"1e3 abc\uFF11开";
    ASSERT_TRUE(OpenClipboard(box));
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::wmemcpy(static_cast<wchar_t*>(GlobalLock(memory)), text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    SendMessageW(box, WM_PASTE, 0, 0);
    EXPECT_EQ(windowText(box), text);
}

struct NormalForm {
    const char* name;
    const wchar_t* inBox;
    const wchar_t* afterLeaving;
};

const NormalForm normalForms[] = {
    {"SecondPointEndsTheNumber", L"1.2.3", L"1.2"},
    {"LeadingZeros", L"007", L"7"},
    {"TrailingZero", L"0.50", L"0.5"},
    {"MinusAfterTheDigits", L"12-3", L"12"},
    {"LoneMinus", L"-", L""},
    {"NegativeZero", L"-0", L""},
    {"ExponentFormBelowTheFourthDecimal", L"0.00001", L"1e-005"},
    {"SeventeenDigits", L"12345678901234567", L"1.234567890123e+016"},
    {"ExponentD", L"2d2", L"200"},
    {"NoNumber", L"abc", L""},
    {"LeadingBlanks", L" \t5", L"5"},
    {"FullWidthDigitIsNoDigitHere", L"\uFF11", L""},
    {"NegativeNumber", L"-2.50", L"-2.5"},
};

class NumberBoxLeaving : public NumberBox, public ::testing::WithParamInterface<NormalForm> {};

TEST_P(NumberBoxLeaving, RewritesTheTextIntoNormalForm) {
    const HWND box = radius();
    SetWindowTextW(box, GetParam().inBox); // as pasted: typing could not give every one of them
    leaveRadius();
    EXPECT_EQ(windowText(box), GetParam().afterLeaving);
}

INSTANTIATE_TEST_SUITE_P(Texts, NumberBoxLeaving, ::testing::ValuesIn(normalForms),
                         corvalen::testing::RowName{});

TEST_F(NumberBox, NumberBeyondTheRangeOfADoubleStaysAsTypedHoweverOftenTheBoxIsLeft) {
    for (const std::wstring text : {L"1e999", L"-1e999", L"2e400kg"}) {
        const HWND box = radius();
        SetWindowTextW(box, text.c_str());
        for (int leaving = 0; leaving < 2; ++leaving) {
            leaveRadius();
            EXPECT_EQ(windowText(box), text);
            radius();
        }
    }
}

struct CaretCase {
    const char* name;
    const wchar_t* inBox;
    int anchor; // where the selection starts, as the user drags it
    int caret;  // where it ends; the same as anchor for no selection
    const wchar_t* afterLeaving;
    DWORD caretAfter;
};

const CaretCase caretCases[] = {
    {"CaretKeepsItsPlace", L"0.50", 2, 2, L"0.5", 2},
    {"CaretBeyondTheNewEndIsClamped", L"007", 3, 3, L"7", 1},
    {"SelectionGivesItsStart", L"1.2.3", 1, 4, L"1.2", 1},
    {"BackwardSelectionGivesItsLowerEnd", L"0.2500", 6, 2, L"0.25", 2},
    {"WholeTextSelected", L"12345678901234567", 0, 17, L"1.234567890123e+016", 0},
    {"EmptiedBox", L"abc", 2, 2, L"", 0},
};

class NumberBoxCaret : public NumberBox, public ::testing::WithParamInterface<CaretCase> {};

TEST_P(NumberBoxCaret, GoesWhereTheSelectionBeganWithoutSelection) {
    const CaretCase& c = GetParam();
    const HWND box = radius();
    SetWindowTextW(box, c.inBox);
    SendMessageW(box, EM_SETSEL, static_cast<WPARAM>(c.anchor), c.caret);
    leaveRadius();
    EXPECT_EQ(windowText(box), c.afterLeaving);
    EXPECT_EQ(selection(box), (Selection{c.caretAfter, c.caretAfter}));
}

INSTANTIATE_TEST_SUITE_P(Selections, NumberBoxCaret, ::testing::ValuesIn(caretCases),
                         corvalen::testing::RowName{});

TEST_F(NumberBox, TextAlreadyInNormalFormIsLeftUntouched) {
    const HWND box = radius();
    typeCharacters(box, L"2.5");
    SendMessageW(box, EM_SETSEL, 1, 1);
    leaveRadius();
    EXPECT_EQ(windowText(box), L"2.5");
    EXPECT_EQ(selection(box), (Selection{1, 1}));
    EXPECT_TRUE(SendMessageW(box, EM_CANUNDO, 0, 0)); // a rewrite would have cleared the typing's history
}

std::string radiusAtClick;
void readRadius(ui::WindowContent& window) {
    radiusAtClick = window.readContent("编辑框r");
}

TEST(NumberBoxLeft, ForTheButtonIsRewrittenBeforeTheButtonIsClicked) {
    const ui::EventBinding reader[] = {{ui::Event::Clicked, &readRadius}};
    DefinitionCopy copy;
    copy.entry("按钮1").events = reader;
    const std::unique_ptr<ui::win32::MainWindow> window = buildActive(copy.definition());
    ASSERT_NE(window, nullptr);
    const HWND box = window->control("编辑框r");
    ASSERT_EQ(GetFocus(), box);
    typeCharacters(box, L"007.50");
    radiusAtClick.clear();
    SendMessageW(window->control("按钮1"), BM_CLICK, 0, 0);
    pumpMessages();
    EXPECT_EQ(radiusAtClick, "7.5");
}

} // namespace
} // namespace win32test
