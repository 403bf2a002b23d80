#include "ui/win32/controls/trans_label.h"

#include "ui/win32/controls/colour_ref.h"
#include "ui/win32/controls/font.h"

#include "ui/core/rules/label_effect.h"

#include <memory>
#include <string>

namespace ui::win32 {

const wchar_t* const transLabelClass = L"CorvalenTransLabel";

namespace {

// What the creation hands to the window's first message: the settings, adopted by the window there.
struct Creation {
    TransLabelSettings* settings;
    bool adopted = false;
};

TransLabelSettings* settingsOf(HWND label) {
    return reinterpret_cast<TransLabelSettings*>(GetWindowLongPtrW(label, GWLP_USERDATA));
}

UINT textFlags(const TransLabelSettings& settings) {
    UINT flags = DT_NOCLIP;
    switch (settings.horizontal) {
    case HorizontalAlignment::Centre:
        flags |= DT_CENTER;
        break;
    case HorizontalAlignment::Right:
        flags |= DT_RIGHT;
        break;
    case HorizontalAlignment::Left:
        break;
    }
    // DT_VCENTER does nothing to text of several lines: wrapped text starts at the top.
    if (settings.wordWrap)
        return flags | DT_WORDBREAK | DT_VCENTER;
    flags |= DT_SINGLELINE;
    switch (settings.vertical) {
    case VerticalAlignment::Centre:
        return flags | DT_VCENTER;
    case VerticalAlignment::Bottom:
        return flags | DT_BOTTOM;
    case VerticalAlignment::Top:
        break;
    }
    return flags;
}

std::wstring windowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

void drawText(HDC dc, std::wstring& text, RECT area, Point offset, COLORREF colour, UINT flags) {
    OffsetRect(&area, offset.x, offset.y);
    SetTextColor(dc, colour);
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &area, flags);
}

void paint(HWND label, HDC dc, const TransLabelSettings& settings) {
    std::wstring text = windowText(label);
    if (text.empty())
        return;
    HFONT font = makeFont(settings.font);
    HGDIOBJ before = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    RECT area;
    GetClientRect(label, &area);
    const UINT flags = textFlags(settings);
    const LabelEffect effect = labelEffect(settings.effect);
    if (effect.copy)
        drawText(dc, text, area, effect.copyOffset, toColorRef(effect.copyColour), flags);
    drawText(dc, text, area, effect.textOffset, toColorRef(settings.textColour), flags);
    SelectObject(dc, before);
    if (!isDefaultGuiFont(font))
        DeleteObject(font);
}

LRESULT CALLBACK labelProc(HWND label, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE: {
        auto* creation =
            static_cast<Creation*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(label, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->settings));
        creation->adopted = true;
        break;
    }
    case WM_NCDESTROY:
        delete settingsOf(label);
        SetWindowLongPtrW(label, GWLP_USERDATA, 0);
        break;
    case WM_ERASEBKGND:
        // No background: what lies beneath has been painted already and stays.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(label, &ps);
        if (const TransLabelSettings* settings = settingsOf(label))
            paint(label, dc, *settings);
        EndPaint(label, &ps);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcW(label, message, wParam, lParam);
}

bool registerClass() {
    static const bool registered =
        registerControlClass(transLabelClass, labelProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
    return registered;
}

} // namespace

HWND createControl(const TransLabelSettings& settings, const ControlFrame& frame) {
    if (!registerClass())
        return nullptr;
    auto owned = std::make_unique<TransLabelSettings>(settings);
    Creation creation{owned.get()};
    HWND label = createControlWindow(frame, transLabelClass, 0, WS_EX_TRANSPARENT, settings.text, &creation);
    // From its first message on the window owns the settings, and frees them when it goes, even when its
    // creation fails after that.
    if (creation.adopted)
        owned.release();
    return label;
}

void repaintLabelsAbove(HWND window, HRGN painted) {
    for (HWND above = GetWindow(window, GW_HWNDPREV); above != nullptr;
         above = GetWindow(above, GW_HWNDPREV)) {
        if (!IsWindowVisible(above) || (GetWindowLongPtrW(above, GWL_EXSTYLE) & WS_EX_TRANSPARENT) == 0)
            continue;
        POINT origin{0, 0};
        MapWindowPoints(window, above, &origin, 1);
        RECT client;
        GetClientRect(above, &client);
        HRGN overlap = CreateRectRgnIndirect(&client);
        HRGN moved = CreateRectRgn(0, 0, 0, 0);
        CombineRgn(moved, painted, nullptr, RGN_COPY);
        OffsetRgn(moved, origin.x, origin.y);
        if (CombineRgn(overlap, overlap, moved, RGN_AND) > NULLREGION)
            RedrawWindow(above, nullptr, overlap, RDW_INVALIDATE);
        DeleteObject(moved);
        DeleteObject(overlap);
    }
}

} // namespace ui::win32
