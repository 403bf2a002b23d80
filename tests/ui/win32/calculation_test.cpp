// One calculation as the user makes it: typing into the four boxes, clicking the start button, reading the
// two result boxes; and the content access through which the calculation reads and writes them.
#include "window_fixture.h"

#include "ui/core/definition/event_handlers.h"

#include "row_names.h"

#include <ostream>
#include <string>

namespace win32test {
namespace {

using corvalen::testing::PrintTo;

struct WorkedExample {
    const char* name;
    const wchar_t* r;
    const wchar_t* L;
    const wchar_t* h;
    const wchar_t* hi;
    const wchar_t* V;
    const wchar_t* Vh;
};

class TypingTest : public WindowTest {
protected:
    // The box takes the focus as a click gives it, then each character comes as the keyboard's WM_CHAR.
    void typeInto(const char* box, const wchar_t* text) {
        const HWND edit = control(box);
        SetFocus(edit);
        for (const wchar_t* c = text; *c != L'\0'; ++c)
            SendMessageW(edit, WM_CHAR, *c, 1);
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
    EXPECT_EQ(shown("编辑框V"), example.V);
    EXPECT_EQ(shown("编辑框Vh"), example.Vh);
    // A written result is shown from its beginning.
    EXPECT_EQ(selection(control("编辑框V")), (Selection{0, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, Calculation,
    ::testing::Values(WorkedExample{"HalfFullUnitVessel", L"1", L"1", L"1", L"0.5", L"5.23599", L"2.61799"},
                      WorkedExample{"PartlyFilled", L"1.5", L"6", L"1.2", L"0.375", L"44.17865", L"16.464"},
                      WorkedExample{"FlatHeads", L"2", L"10", L"1", L"0", L"125.66371", L"24.56739"},
                      WorkedExample{"EmptyRadius", L"", L"1", L"1", L"0.5", L"-1.#IND", L"-1.#IND"}),
    corvalen::testing::RowName{});

using ControlContent = TypingTest;

TEST_F(ControlContent, FullWidthDigitReachesTheCalculationAsItsGb2312Bytes) {
    typeInto("编辑框L", L"1");
    typeInto("编辑框hi", L"0.5");
    typeInto("编辑框h", L"1");
    // Typing would drop it; a program, or pasting, puts it there.
    const HWND radius = control("编辑框r");
    SetFocus(radius);
    SetWindowTextW(radius, L"\uFF11");
    EXPECT_EQ(mainWindow().readContent("编辑框r"), "\xA3\xB1");

    // Run while 编辑框r keeps the focus: leaving it would rewrite the text into the number form, which
    // has no full-width digits.
    ui::onStartClicked(mainWindow());
    EXPECT_EQ(shown("编辑框V"), L"5.23599");
    EXPECT_EQ(shown("编辑框Vh"), L"2.61799");
}

TEST_F(ControlContent, ReadsTheTextAsGb2312WithQuestionMarksOutsideGbk) {
    SetWindowTextW(control("编辑框L"), L"2开\u0E01");
    EXPECT_EQ(mainWindow().readContent("编辑框L"), "2\xBF\xAA?");
    EXPECT_EQ(mainWindow().readContent("按钮1"), "\xBF\xAA\xCA\xBC\xBC\xC6\xCB\xE3"); // 开始计算
}

TEST_F(ControlContent, WritingReplacesTheWholeTextUnchangedAndShowsItFromTheStart) {
    typeInto("编辑框h", L"123");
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
