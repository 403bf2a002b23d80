#include "ui/win32/keyboard/number_input.h"

#include "ui/win32/text/wide_text.h"

#include "ui/core/rules/number_input.h"

#include <commctrl.h>
#include <imm.h>

#include <algorithm>
#include <optional>
#include <string>

namespace ui::win32 {
namespace {

constexpr UINT_PTR numberInputSubclassId = 0x4E756D49; // "NumI"

std::wstring boxText(HWND box) {
    const int length = GetWindowTextLengthW(box);
    std::wstring text(static_cast<std::size_t>(std::max(length, 0)) + 1, L'\0');
    const int copied = GetWindowTextW(box, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return text;
}

struct Selection {
    DWORD start = 0;
    DWORD end = 0;
};

Selection selection(HWND box) {
    Selection selected;
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&selected.start),
                 reinterpret_cast<LPARAM>(&selected.end));
    return selected;
}

void normalise(HWND box) {
    const std::string current = toGb2312(boxText(box));
    const std::optional<std::string> normal = normalNumberText(current);
    if (!normal || *normal == current)
        return;
    const Selection selected = selection(box);
    const DWORD selectionStart = std::min(selected.start, selected.end);
    SetWindowTextW(box, fromGb2312(*normal).c_str());
    const auto caret = static_cast<WPARAM>(std::min<std::size_t>(selectionStart, normal->size()));
    SendMessageW(box, EM_SETSEL, caret, static_cast<LPARAM>(caret));
    SendMessageW(box, EM_SCROLLCARET, 0, 0);
}

// An input method's result may reach the box's text by a way of its own (the edit box inserts it when it
// handles WM_IME_COMPOSITION). What the composition has put in place of the text before it is filtered
// afterwards: the part of the text that changed, between the longest common beginning and end.
void filterComposition(HWND box, const std::wstring& before) {
    const std::wstring after = boxText(box);
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    std::size_t tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const std::wstring inserted = after.substr(head, after.size() - head - tail);
    std::wstring kept;
    std::ranges::copy_if(inserted, std::back_inserter(kept),
                         [](wchar_t c) { return passesNumberInput(static_cast<char32_t>(c)); });
    if (kept == inserted)
        return;
    SendMessageW(box, EM_SETSEL, head, static_cast<LPARAM>(head + inserted.size()));
    SendMessageW(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(kept.c_str()));
}

LRESULT CALLBACK numberInput(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR) {
    switch (message) {
    case WM_CHAR:
    case WM_IME_CHAR:
        // One UTF-16 unit: a surrogate half is neither digit nor control character.
        if (!passesNumberInput(static_cast<char32_t>(static_cast<wchar_t>(wParam))))
            return 0;
        break;
    case WM_IME_COMPOSITION:
        if ((lParam & GCS_RESULTSTR) != 0) {
            const std::wstring before = boxText(box);
            const LRESULT result = DefSubclassProc(box, message, wParam, lParam);
            filterComposition(box, before);
            return result;
        }
        break;
    case WM_KILLFOCUS:
        normalise(box);
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(box, &numberInput, id);
        break;
    default:
        break;
    }
    return DefSubclassProc(box, message, wParam, lParam);
}

} // namespace

void applyNumberInput(HWND box) {
    SetWindowSubclass(box, &numberInput, numberInputSubclassId, 0);
}

} // namespace ui::win32
