#include "ui/win32/theme/theme.h"

#include "ui/win32/controls/colour_ref.h"
#include "ui/win32/controls/trans_label.h"
#include "ui/win32/text/wide_text.h"

#include "ui/core/rules/theme_colours.h"
#include "ui/core/rules/theme_geometry.h"
#include "ui/core/rules/theme_switch.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ui::win32 {
namespace {

// The scheme last applied, which the themed controls paint with.
ThemeSwitch themeSwitch;
bool themeOn = false;
HHOOK creationHook = nullptr;

// The themed controls, by window.
std::unordered_map<HWND, std::unique_ptr<ThemedControl>> records;
// Windows whose message handling could not be given back when they left the theme, because something
// subclassed them after the theme did: the theme's handler passes their messages straight on.
std::unordered_map<HWND, WNDPROC> passedOn;

LRESULT CALLBACK themedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

std::wstring className(HWND window) {
    wchar_t name[64] = {};
    const int length = GetClassNameW(window, name, 64);
    return std::wstring(name, length > 0 ? static_cast<std::size_t>(length) : 0);
}

bool sameClass(const std::wstring& name, const wchar_t* wanted) {
    return CompareStringOrdinal(name.c_str(), -1, wanted, -1, TRUE) == CSTR_EQUAL;
}

// What the theme takes a window of that class and those styles for.
std::optional<ThemedKind> themedKind(HWND window, DWORD style) {
    const std::wstring name = className(window);
    if (sameClass(name, L"Edit"))
        return ThemedKind::EditBox;
    if (sameClass(name, L"Button") && (style & BS_TYPEMASK) == BS_GROUPBOX)
        return ThemedKind::GroupBox;
    return std::nullopt;
}

// An edit box's border that the rings are drawn over: a plain line, a sunken or a shallow sunken edge.
bool hasFramedBorder(HWND edit) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(edit, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(edit, GWL_EXSTYLE));
    return (style & WS_BORDER) != 0 || (exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)) != 0;
}

ThemedControl* find(HWND window) {
    const auto found = records.find(window);
    return found == records.end() ? nullptr : found->second.get();
}

void redrawNow(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Takes over the window's message handling and makes its record; false when the theme does not take it.
bool registerControl(HWND window, DWORD style, bool focused) {
    if (records.contains(window))
        return false;
    const std::optional<ThemedKind> kind = themedKind(window, style);
    if (!kind)
        return false;
    auto record = std::make_unique<ThemedControl>();
    record->control = window;
    record->kind = *kind;
    record->disabled = (style & WS_DISABLED) != 0;
    record->focused = focused;
    record->readOnly = *kind == ThemedKind::EditBox && (style & ES_READONLY) != 0;
    if (const auto found = passedOn.find(window); found != passedOn.end()) {
        // Still ours from an earlier time; the handler behind it is the control's own.
        record->originalHandler = found->second;
        passedOn.erase(found);
    } else {
        record->originalHandler = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&themedProc)));
        if (record->originalHandler == nullptr)
            return false;
    }
    records.emplace(window, std::move(record));
    return true;
}

void registerExisting(HWND window) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    if (registerControl(window, style, GetFocus() == window))
        redrawNow(window);
}

// Gives the control its own handling back, and its standard look.
void unregisterControl(HWND window) {
    auto node = records.extract(window);
    if (node.empty())
        return;
    const WNDPROC original = node.mapped()->originalHandler;
    const auto current = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
    if (current == &themedProc)
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    else
        passedOn.emplace(window, original);
    redrawNow(window);
}

// The window's image from the screen, changed off-screen by `draw` and copied back in one step.
template <typename Draw> void paintOffScreen(HWND window, Draw draw) {
    if (!IsWindowVisible(window))
        return;
    RECT outer;
    GetWindowRect(window, &outer);
    const Size size{outer.right - outer.left, outer.bottom - outer.top};
    if (size.width <= 0 || size.height <= 0)
        return;
    HDC screen = GetWindowDC(window);
    if (screen == nullptr)
        return;
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, size.width, size.height);
    if (memory != nullptr && bitmap != nullptr) {
        HGDIOBJ before = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, size.width, size.height, screen, 0, 0, SRCCOPY);
        draw(memory, size);
        BitBlt(screen, 0, 0, size.width, size.height, memory, 0, 0, SRCCOPY);
        SelectObject(memory, before);
    }
    if (bitmap != nullptr)
        DeleteObject(bitmap);
    if (memory != nullptr)
        DeleteDC(memory);
    ReleaseDC(window, screen);
}

void drawRing(HDC dc, Size size, int inset, Rgb colour) {
    if (const auto lines = ringLines(Rect{0, 0, size.width, size.height}, inset))
        for (const Rect& line : *lines)
            fillSolid(dc, line, toColorRef(colour));
}

void paintEditBox(const ThemedControl& record) {
    const std::optional<SchemeColours> scheme = schemeColours(themeSwitch.scheme());
    if (!scheme || !hasFramedBorder(record.control))
        return;
    const EditBoxRings rings =
        editBoxRings(*scheme, record.disabled, record.readOnly, toRgb(GetSysColor(COLOR_BTNFACE)),
                     toRgb(GetSysColor(COLOR_WINDOW)));
    paintOffScreen(record.control, [&](HDC dc, Size size) {
        drawRing(dc, size, 0, rings.outer);
        drawRing(dc, size, 1, rings.inner);
    });
}

// The title as the group box holds it, up to 255 bytes in GB2312, whole characters only (a surrogate
// pair is one).
std::wstring groupBoxTitle(HWND box) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(box)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(box, text.data(), static_cast<int>(text.size()))));
    constexpr std::size_t limit = 255;
    std::size_t bytes = 0;
    std::size_t end = 0;
    while (end < text.size()) {
        const bool pair =
            IS_HIGH_SURROGATE(text[end]) && end + 1 < text.size() && IS_LOW_SURROGATE(text[end + 1]);
        const std::size_t length = pair ? 2 : 1;
        bytes += toGb2312(std::wstring_view(text).substr(end, length)).size();
        if (bytes > limit)
            break;
        end += length;
    }
    text.resize(end);
    return text;
}

TitleAlignment titleAlignment(DWORD style) {
    switch (style & BS_CENTER) {
    case BS_CENTER:
        return TitleAlignment::Centre;
    case BS_RIGHT:
        return TitleAlignment::Right;
    default:
        return TitleAlignment::Left;
    }
}

COLORREF brushColour(HBRUSH brush) {
    LOGBRUSH logical{};
    if (GetObjectW(brush, sizeof(logical), &logical) == sizeof(logical) && logical.lbStyle == BS_SOLID)
        return logical.lbColor;
    return 0;
}

// Asks the parent for the brush and text colour it gives the control, as for a push button, on `dc`, and
// keeps them in the record.
void askParentColours(ThemedControl& record, HDC dc) {
    HWND parent = GetParent(record.control);
    if (parent == nullptr)
        return;
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
        parent, WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(record.control)));
    // The parent's answer may have ended the record.
    ThemedControl* after = find(record.control);
    if (after != &record || brush == nullptr)
        return;
    record.brush = brush;
    record.background = brushColour(brush);
    record.textColour = GetTextColor(dc);
}

void paintGroupBoxFrame(ThemedControl& record, HDC dc, Size size, const SchemeColours& scheme) {
    HWND box = record.control;
    askParentColours(record, dc);
    if (find(box) != &record)
        return;

    const std::wstring title = groupBoxTitle(box);
    const bool hasTitle = !title.empty();
    SIZE extent{};
    HGDIOBJ fontBefore = nullptr;
    if (hasTitle) {
        if (auto* font = reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)))
            fontBefore = SelectObject(dc, font);
        GetTextExtentPoint32W(dc, title.c_str(), static_cast<int>(title.size()), &extent);
    } else {
        // Half the height of a line of lower-case text in the device context's own font.
        GetTextExtentPoint32W(dc, L"a", 1, &extent);
    }
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(box, GWL_STYLE));
    const GroupBoxGeometry g = groupBoxGeometry(size, titleAlignment(style), hasTitle,
                                                static_cast<int>(extent.cx), static_cast<int>(extent.cy));

    const auto fill = [&](const Rect& area) {
        if (record.brush && area.width > 0 && area.height > 0) {
            const RECT r = toRECT(area);
            FillRect(dc, &r, *record.brush);
        }
    };
    if (g.titleBox)
        fill(*g.titleBox);
    for (const Rect& strip : g.strips)
        fill(strip);
    const COLORREF frame = toColorRef(scheme.groupFrame);
    for (const Rect& line : g.frame)
        fillSolid(dc, line, frame);

    const COLORREF b = GetPixel(dc, 0, 0);
    for (const Point& p : g.cornerBackground)
        SetPixelV(dc, p.x, p.y, b);
    for (const Point& p : g.cornerFrame)
        SetPixelV(dc, p.x, p.y, frame);
    record.background = b;

    if (hasTitle) {
        fillSolid(dc, *g.gap, b);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, record.textColour);
        TextOutW(dc, g.titleBox->left, 0, title.c_str(), static_cast<int>(title.size()));
    }
    if (fontBefore != nullptr)
        SelectObject(dc, fontBefore);
}

void paintGroupBox(HWND box) {
    const std::optional<SchemeColours> scheme = schemeColours(themeSwitch.scheme());
    if (!scheme)
        return;
    paintOffScreen(box, [&](HDC dc, Size size) {
        if (ThemedControl* record = find(box))
            paintGroupBoxFrame(*record, dc, size, *scheme);
    });
}

void paintThemed(HWND window) {
    const ThemedControl* record = find(window);
    if (record == nullptr)
        return;
    if (record->kind == ThemedKind::EditBox)
        paintEditBox(*record);
    else if (record->kind == ThemedKind::GroupBox)
        paintGroupBox(window);
}

LRESULT CALLBACK themedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ThemedControl* record = find(window);
    if (record == nullptr) {
        const auto found = passedOn.find(window);
        if (found == passedOn.end())
            return DefWindowProcW(window, message, wParam, lParam);
        const WNDPROC original = found->second;
        if (message == WM_NCDESTROY)
            passedOn.erase(found);
        return CallWindowProcW(original, window, message, wParam, lParam);
    }
    const WNDPROC original = record->originalHandler;
    const ThemedKind kind = record->kind;
    const auto own = [&] { return CallWindowProcW(original, window, message, wParam, lParam); };

    switch (message) {
    case WM_NCDESTROY: {
        const LRESULT result = own();
        records.erase(window);
        return result;
    }
    case WM_ERASEBKGND: {
        const LRESULT result = own();
        if (ThemedControl* after = find(window))
            askParentColours(*after, reinterpret_cast<HDC>(wParam));
        return result;
    }
    case WM_PAINT:
        if (kind == ThemedKind::GroupBox) {
            // Its own painting is replaced: the theme paints over what the erase left, and the labels
            // over the box are drawn again over that.
            HRGN painted = CreateRectRgn(0, 0, 0, 0);
            const bool any = GetUpdateRgn(window, painted, FALSE) > NULLREGION;
            PAINTSTRUCT ps;
            BeginPaint(window, &ps);
            EndPaint(window, &ps);
            paintThemed(window);
            if (any && IsWindow(window))
                repaintLabelsAbove(window, painted);
            DeleteObject(painted);
            return 0;
        }
        [[fallthrough]];
    case WM_NCPAINT: {
        const LRESULT result = own();
        paintThemed(window);
        return result;
    }
    case WM_HSCROLL:
    case WM_VSCROLL: {
        const LRESULT result = own();
        if (kind == ThemedKind::EditBox)
            paintThemed(window);
        return result;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE: {
        const LRESULT result = own();
        if (ThemedControl* after = find(window)) {
            if (message == WM_ENABLE)
                after->disabled = wParam == FALSE;
            else
                after->focused = message == WM_SETFOCUS;
            paintThemed(window);
        }
        return result;
    }
    default:
        return own();
    }
}

// Registers each window made on the thread before it handles its own creation.
LRESULT CALLBACK creationWatch(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        const auto* creation = reinterpret_cast<const CBT_CREATEWNDW*>(lParam);
        registerControl(reinterpret_cast<HWND>(wParam), static_cast<DWORD>(creation->lpcs->style), false);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

BOOL CALLBACK collectWindow(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// The thread's top-level windows and all their descendants.
std::vector<HWND> threadWindows() {
    std::vector<HWND> topLevel;
    EnumThreadWindows(GetCurrentThreadId(), collectWindow, reinterpret_cast<LPARAM>(&topLevel));
    std::vector<HWND> all;
    for (HWND window : topLevel) {
        all.push_back(window);
        EnumChildWindows(window, collectWindow, reinterpret_cast<LPARAM>(&all));
    }
    return all;
}

// True when a theme was on.
bool switchOff() {
    if (!themeOn)
        return false;
    themeOn = false;
    if (creationHook != nullptr) {
        UnhookWindowsHookEx(creationHook);
        creationHook = nullptr;
    }
    while (!records.empty())
        unregisterControl(records.begin()->first);
    return true;
}

void switchOn() {
    themeOn = true;
    for (HWND window : threadWindows())
        if (IsWindow(window))
            registerExisting(window);
    creationHook = SetWindowsHookExW(WH_CBT, creationWatch, nullptr, GetCurrentThreadId());
}

} // namespace

int applyTheme(int scheme) {
    return themeSwitch.apply(scheme, switchOff, switchOn);
}

int themeScheme() {
    return themeSwitch.scheme();
}

const ThemedControl* findThemedControl(HWND control) {
    return find(control);
}

std::size_t themedControlCount() {
    return records.size();
}

} // namespace ui::win32
