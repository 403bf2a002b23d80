#include "ui/win32/controls/group_box.h"

#include "ui/win32/controls/colour_ref.h"
#include "ui/win32/controls/control_font.h"
#include "ui/win32/controls/trans_label.h"
#include "ui/win32/window/colour_query.h"

#include <commctrl.h>

#include <memory>

namespace ui::win32 {
namespace {

constexpr UINT_PTR subclassId = 1;

// What a group box keeps for as long as it exists.
struct GroupBoxData {
    COLORREF text = 0;
    COLORREF background = 0;
    HBRUSH brush = nullptr;

    GroupBoxData() = default;
    GroupBoxData(const GroupBoxData&) = delete;
    GroupBoxData& operator=(const GroupBoxData&) = delete;
    ~GroupBoxData() {
        if (brush != nullptr)
            DeleteObject(brush);
    }
};

DWORD alignmentStyle(HorizontalAlignment alignment) {
    switch (alignment) {
    case HorizontalAlignment::Centre:
        return BS_CENTER;
    case HorizontalAlignment::Right:
        return BS_RIGHT;
    case HorizontalAlignment::Left:
        break;
    }
    return BS_LEFT;
}

bool isColourQuery(UINT message) {
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

// A notification from one of its children, that the window hears as from its own children.
bool isChildNotification(UINT message, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
        return lParam != 0;
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_COMPAREITEM:
    case WM_DELETEITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
        return true;
    default:
        return false;
    }
}

LRESULT CALLBACK groupBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR reference) {
    auto* data = reinterpret_cast<GroupBoxData*>(reference);
    if (isColourQuery(message)) {
        auto* dc = reinterpret_cast<HDC>(wParam);
        auto* about = reinterpret_cast<HWND>(lParam);
        if (about == box) {
            SetTextColor(dc, data->text);
            SetBkColor(dc, data->background);
            return reinterpret_cast<LRESULT>(data->brush);
        }
        if (const std::optional<LRESULT> answer = answerColourQuery(message, dc, about))
            return *answer;
        return DefSubclassProc(box, message, wParam, lParam);
    }
    if (isChildNotification(message, lParam)) {
        if (HWND parent = GetParent(box))
            return SendMessageW(parent, message, wParam, lParam);
        return DefSubclassProc(box, message, wParam, lParam);
    }
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(box, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, data->brush);
        return DefSubclassProc(box, message, wParam, lParam);
    }
    case WM_PAINT: {
        // The labels over the box are drawn again over what it paints.
        HRGN painted = CreateRectRgn(0, 0, 0, 0);
        const bool any = GetUpdateRgn(box, painted, FALSE) > NULLREGION;
        const LRESULT result = DefSubclassProc(box, message, wParam, lParam);
        if (any && IsWindow(box))
            repaintLabelsAbove(box, painted);
        DeleteObject(painted);
        return result;
    }
    case WM_NCDESTROY: {
        RemoveWindowSubclass(box, groupBoxProc, subclassId);
        const LRESULT result = DefSubclassProc(box, message, wParam, lParam);
        delete data;
        return result;
    }
    default:
        return DefSubclassProc(box, message, wParam, lParam);
    }
}

} // namespace

HWND createControl(const GroupBoxSettings& settings, const ControlFrame& frame) {
    auto data = std::make_unique<GroupBoxData>();
    data->text = toColorRef(settings.textColour);
    data->background = toColorRef(settings.background);
    data->brush = CreateSolidBrush(data->background);
    if (data->brush == nullptr)
        return nullptr;

    HWND box = createControlWindow(frame, L"Button", BS_GROUPBOX | alignmentStyle(settings.titleAlignment), 0,
                                   settings.title);
    if (box == nullptr)
        return nullptr;
    if (!SetWindowSubclass(box, groupBoxProc, subclassId, reinterpret_cast<DWORD_PTR>(data.get()))) {
        DestroyWindow(box);
        return nullptr;
    }
    // From here on the subclass owns the data, and deletes it when the window goes.
    data.release();
    setControlFont(box, settings.font);
    setAnswersOwnColours(box);
    return box;
}

} // namespace ui::win32
