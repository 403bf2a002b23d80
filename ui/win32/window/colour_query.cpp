#include "ui/win32/window/colour_query.h"

#include <commctrl.h>

namespace ui::win32 {
namespace {

// A child's record lives in a property of the child, so that it can never answer for another window that
// later takes the same handle, and goes with the child's destruction.
constexpr wchar_t recordProperty[] = L"Corvalen.ChildColours";
constexpr wchar_t answersOwnProperty[] = L"Corvalen.AnswersOwnColours";
constexpr UINT_PTR forgetSubclassId = 0x436F6C71; // "Colq"

struct Recorded {
    COLORREF text = 0;
    COLORREF background = 0;
    HBRUSH brush = nullptr;
};

void forgetRecord(HWND child) {
    auto* recorded = static_cast<Recorded*>(RemovePropW(child, recordProperty));
    if (recorded != nullptr) {
        DeleteObject(recorded->brush);
        delete recorded;
    }
}

LRESULT CALLBACK forgetOnDestroy(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                 DWORD_PTR) {
    if (message == WM_NCDESTROY) {
        forgetRecord(window);
        RemovePropW(window, answersOwnProperty);
        RemoveWindowSubclass(window, &forgetOnDestroy, id);
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

void forgetWhenDestroyed(HWND child) {
    SetWindowSubclass(child, &forgetOnDestroy, forgetSubclassId, 0);
}

// The child that is answering the query about itself at this moment: should it hand the question back to
// its parent, the parent answers from the record instead of asking it again.
thread_local HWND answeringItself = nullptr;

} // namespace

COLORREF colourRef(const Colour& colour) {
    if (colour.buttonFace)
        return GetSysColor(COLOR_BTNFACE);
    return RGB(colour.red, colour.green, colour.blue);
}

void setChildColours(HWND child, const DefinedColours& colours) {
    auto* recorded = new Recorded{colourRef(colours.text), colourRef(colours.background), nullptr};
    recorded->brush = CreateSolidBrush(recorded->background);
    forgetRecord(child);
    SetPropW(child, recordProperty, recorded);
    forgetWhenDestroyed(child);
}

void setAnswersOwnColours(HWND child) {
    SetPropW(child, answersOwnProperty, reinterpret_cast<HANDLE>(1));
    forgetWhenDestroyed(child);
}

std::optional<LRESULT> answerColourQuery(UINT message, HDC dc, HWND child) {
    if (child == nullptr || !IsWindow(child))
        return std::nullopt;
    if (GetPropW(child, answersOwnProperty) != nullptr && answeringItself != child) {
        const HWND outer = answeringItself;
        answeringItself = child;
        const LRESULT answer =
            SendMessageW(child, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(child));
        answeringItself = outer;
        return answer;
    }
    const auto* recorded = static_cast<const Recorded*>(GetPropW(child, recordProperty));
    if (recorded == nullptr)
        return std::nullopt;
    SetTextColor(dc, recorded->text);
    SetBkColor(dc, recorded->background);
    return reinterpret_cast<LRESULT>(recorded->brush);
}

} // namespace ui::win32
