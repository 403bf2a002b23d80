// The control-colour query: the main window answers for its edit boxes with their colours, and a child
// that keeps its colours itself is handed the question.
#include "window_fixture.h"

#include "ui/win32/window/colour_query.h"

#include <commctrl.h>

namespace win32test {
namespace {

struct Answer {
    COLORREF text = 0;
    COLORREF background = 0;
    COLORREF brush = 0;
};

COLORREF brushColour(LRESULT brush) {
    LOGBRUSH info{};
    GetObjectW(reinterpret_cast<HBRUSH>(brush), sizeof info, &info);
    return info.lbColor;
}

// What `parent` answers when `child` asks with `message`.
Answer ask(HWND parent, UINT message, HWND child) {
    HDC dc = CreateCompatibleDC(nullptr);
    SetTextColor(dc, RGB(1, 2, 3));
    SetBkColor(dc, RGB(4, 5, 6));
    const LRESULT brush =
        SendMessageW(parent, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(child));
    const Answer answer{GetTextColor(dc), GetBkColor(dc), brushColour(brush)};
    DeleteDC(dc);
    return answer;
}

using ColourQuery = WindowTest;

TEST_F(ColourQuery, GivesEveryEditBoxBlackOnWhiteTheReadOnlyOnesToo) {
    const HWND window = mainWindow().handle();
    for (const auto& [name, message] :
         {std::pair{"编辑框L", WM_CTLCOLOREDIT}, std::pair{"编辑框hi", WM_CTLCOLOREDIT},
          std::pair{"编辑框V", WM_CTLCOLORSTATIC}, std::pair{"编辑框Vh", WM_CTLCOLORSTATIC}}) {
        const Answer answer = ask(window, message, control(name));
        EXPECT_EQ(answer.text, RGB(0, 0, 0)) << name;
        EXPECT_EQ(answer.background, RGB(255, 255, 255)) << name;
        EXPECT_EQ(answer.brush, RGB(255, 255, 255)) << name;
    }
}

// A plain parent window with two child windows, for the query on its own.
class Family : public ::testing::Test {
protected:
    void SetUp() override {
        parent_ = CreateWindowExW(0, L"Static", L"", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        child_ = CreateWindowExW(0, L"Static", L"", WS_CHILD, 0, 0, 10, 10, parent_, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(child_, nullptr);
    }
    void TearDown() override { DestroyWindow(parent_); }

    Answer answer(HWND child) {
        HDC dc = CreateCompatibleDC(nullptr);
        const std::optional<LRESULT> brush = ui::win32::answerColourQuery(WM_CTLCOLORSTATIC, dc, child);
        const Answer result{GetTextColor(dc), GetBkColor(dc), brush ? brushColour(*brush) : CLR_INVALID};
        DeleteDC(dc);
        return result;
    }

    HWND parent_ = nullptr;
    HWND child_ = nullptr;
};

TEST_F(Family, RecordedColoursAnswerWithButtonFaceFromTheSystem) {
    ui::win32::setChildColours(child_, {ui::rgb(0, 128, 0), ui::buttonFace()});
    const Answer recorded = answer(child_);
    EXPECT_EQ(recorded.text, RGB(0, 128, 0));
    EXPECT_EQ(recorded.background, GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(recorded.brush, GetSysColor(COLOR_BTNFACE));

    ui::win32::setChildColours(child_, {ui::rgb(1, 1, 1), ui::rgb(200, 100, 50)}); // replaces the first
    EXPECT_EQ(answer(child_).brush, RGB(200, 100, 50));
}

TEST_F(Family, AChildWithoutRecordHasNoAnswer) {
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(ui::win32::answerColourQuery(WM_CTLCOLORSTATIC, dc, child_), std::nullopt);
    DeleteDC(dc);
}

HBRUSH ownBrush = nullptr;

// A child that answers about itself, and asks the query again for itself while doing so.
LRESULT CALLBACK answersItself(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_CTLCOLORSTATIC && reinterpret_cast<HWND>(lParam) == window) {
        const std::optional<LRESULT> again =
            ui::win32::answerColourQuery(message, reinterpret_cast<HDC>(wParam), window);
        SetTextColor(reinterpret_cast<HDC>(wParam), RGB(9, 9, 9));
        return again ? reinterpret_cast<LRESULT>(ownBrush) : 0;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

TEST_F(Family, AChildThatAnswersForItselfIsHandedTheQuestion) {
    ownBrush = CreateSolidBrush(RGB(7, 8, 9));
    SetWindowSubclass(child_, &answersItself, 1, 0);
    ui::win32::setChildColours(child_, {ui::rgb(0, 0, 0), ui::rgb(255, 255, 255)});
    ui::win32::setAnswersOwnColours(child_);

    const Answer own = answer(child_);
    EXPECT_EQ(own.text, RGB(9, 9, 9));
    EXPECT_EQ(own.brush, RGB(7, 8, 9)); // its own, after its question about itself found the record
    RemoveWindowSubclass(child_, &answersItself, 1);
    DeleteObject(ownBrush);
}

} // namespace
} // namespace win32test
