// One calculation as the user makes it: typing into the four boxes, clicking the start button, reading the
// two result boxes; and the content access through which the calculation reads and writes them.
#include "window_fixture.h"

#include "ui/core/definition/event_handlers.h"

#include "main_window_values.h"
#include "row_names.h"

#include <cstring>
#include <ostream>
#include <string>

namespace win32test {
namespace {

using uishared::WorkedExample;

// The texts of the examples are ASCII, the same in every code page.
std::wstring wide(const char* ascii) {
    return std::wstring(ascii, ascii + std::strlen(ascii));
}

class TypingTest : public WindowTest {
protected:
    // The box takes the focus as a click gives it, then each character comes as the keyboard's WM_CHAR.
    void typeInto(const char* box, const char* text) {
        const HWND edit = control(box);
        SetFocus(edit);
        for (const wchar_t c : wide(text))
            SendMessageW(edit, WM_CHAR, c, 1);
    }
    void clickStart() {
        SendMessageW(control("按钮1"), BM_CLICK, 0, 0);
        pumpMessages();
    }
    std::wstring shown(const char* box) { return windowText(control(box)); }
};

class Calculation : public TypingTest, public ::testing::WithParamInterface<WorkedExample> {};

TEST_P(Calculation, ShowsBothVolumesAfterTheClick) {
    const WorkedExample& example = GetParam();
    typeInto("编辑框r", example.r);
    typeInto("编辑框L", example.L);
    typeInto("编辑框hi", example.hi);
    typeInto("编辑框h", example.h);
    clickStart();
    EXPECT_EQ(shown("编辑框V"), wide(example.V));
    EXPECT_EQ(shown("编辑框Vh"), wide(example.Vh));
    // A written result is shown from its beginning.
    EXPECT_EQ(selection(control("编辑框V")), (Selection{0, 0}));
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, Calculation, ::testing::ValuesIn(uishared::workedExamples),
                         corvalen::testing::RowName{});

using ControlContent = TypingTest;

// The half full unit vessel, with its radius 1 as a full-width digit.
TEST_F(ControlContent, FullWidthDigitReachesTheCalculationAsItsGb2312Bytes) {
    const WorkedExample& example = uishared::halfFullUnitVessel;
    typeInto("编辑框L", example.L);
    typeInto("编辑框hi", example.hi);
    typeInto("编辑框h", example.h);
    // Typing would drop it; a program, or pasting, puts it there.
    const HWND radius = control("编辑框r");
    SetFocus(radius);
    SetWindowTextW(radius, L"\uFF11");
    EXPECT_EQ(mainWindow().readContent("编辑框r"), "\xA3\xB1");

    // Run while 编辑框r keeps the focus: leaving it would rewrite the text into the number form, which
    // has no full-width digits.
    ui::onStartClicked(mainWindow());
    EXPECT_EQ(shown("编辑框V"), wide(example.V));
    EXPECT_EQ(shown("编辑框Vh"), wide(example.Vh));
}

TEST_F(ControlContent, ReadsTheTextAsGb2312WithQuestionMarksOutsideGbk) {
    SetWindowTextW(control("编辑框L"), L"2开\u0E01");
    EXPECT_EQ(mainWindow().readContent("编辑框L"), "2\xBF\xAA?");
    EXPECT_EQ(mainWindow().readContent("按钮1"), "\xBF\xAA\xCA\xBC\xBC\xC6\xCB\xE3"); // 开始计算
}

TEST_F(ControlContent, WritingReplacesTheWholeTextUnchangedAndShowsItFromTheStart) {
    typeInto("编辑框h", "123");
    const std::string longText = "007." + std::string(60, '5'); // no number form is imposed
    EXPECT_TRUE(mainWindow().writeContent("编辑框h", longText));
    EXPECT_EQ(mainWindow().readContent("编辑框h"), longText);
    EXPECT_EQ(selection(control("编辑框h")), (Selection{0, 0}));
    // The first character is the one shown at the box's left.
    EXPECT_EQ(LOWORD(SendMessageW(control("编辑框h"), EM_CHARFROMPOS, 0, MAKELPARAM(4, 12))), 0);

    EXPECT_TRUE(mainWindow().writeContent("编辑框h", "\xA3\xBA"));
    EXPECT_EQ(shown("编辑框h"), L"\uFF1A");
}

TEST_F(ControlContent, UnknownNameReadsEmptyAndCannotBeWritten) {
    EXPECT_EQ(mainWindow().readContent("编辑框x"), "");
    EXPECT_FALSE(mainWindow().writeContent("编辑框x", "1"));
}

} // namespace
} // namespace win32test
