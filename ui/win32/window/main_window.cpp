#include "ui/win32/window/main_window.h"

#include "ui/win32/controls/font.h"
#include "ui/win32/keyboard/initial_focus.h"
#include "ui/win32/keyboard/key_preview.h"
#include "ui/win32/text/wide_text.h"
#include "ui/win32/theme/theme.h"
#include "ui/win32/window/colour_query.h"
#include "ui/win32/window/control_cursor.h"

#include <optional>
#include <utility>
#include <variant>

namespace ui::win32 {
namespace {

constexpr wchar_t className[] = L"CorvalenMainWindow";
// The program's icon group: every size of the icon that the definition lists, in one resource.
constexpr int programIconId = 1;

HICON programIcon(int widthMetric, int heightMetric) {
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(programIconId),
                                         IMAGE_ICON, GetSystemMetrics(widthMetric),
                                         GetSystemMetrics(heightMetric), LR_DEFAULTCOLOR | LR_SHARED));
}

ATOM windowClass(WNDPROC procedure) {
    static const ATOM atom = [procedure] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hIcon = programIcon(SM_CXICON, SM_CYICON);
        windowClass.hIconSm = programIcon(SM_CXSMICON, SM_CYSMICON);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        windowClass.lpszClassName = className;
        return RegisterClassExW(&windowClass);
    }();
    return atom;
}

DWORD windowStyle(const WindowSettings& settings) {
    // No WS_CLIPCHILDREN: the transparent labels show the window's background drawn beneath them.
    DWORD style = WS_OVERLAPPED | WS_CAPTION;
    if (settings.sizeable)
        style |= WS_THICKFRAME;
    // The close button belongs to the window menu.
    if (settings.windowMenu || settings.closeButton)
        style |= WS_SYSMENU;
    if (settings.minimiseButton)
        style |= WS_MINIMIZEBOX;
    if (settings.maximiseButton)
        style |= WS_MAXIMIZEBOX;
    return style;
}

DWORD windowExtendedStyle(const WindowSettings& settings) {
    DWORD style = 0;
    if (settings.alwaysOnTop)
        style |= WS_EX_TOPMOST;
    if (!settings.inTaskbar)
        style |= WS_EX_TOOLWINDOW;
    return style;
}

std::wstring windowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    if (length <= 0)
        return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

} // namespace

MainWindow::MainWindow(const WindowSettings& settings, const Rect& outer)
    : background_(CreateSolidBrush(colourRef(settings.background))), font_(makeFont(settings.font)),
      cursor_(systemCursor(settings.cursor)), events_(settings.events.begin(), settings.events.end()) {
    const ATOM atom = windowClass(&MainWindow::windowProcedure);
    if (atom == 0)
        return;
    // The window procedure takes the object from the creation parameter on WM_NCCREATE.
    CreateWindowExW(windowExtendedStyle(settings), MAKEINTATOM(atom), fromUtf8(settings.title).c_str(),
                    windowStyle(settings), outer.left, outer.top, outer.width, outer.height, nullptr, nullptr,
                    GetModuleHandleW(nullptr), this);
    if (window_ != nullptr)
        SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
}

MainWindow::~MainWindow() {
    endsProgram_ = false;
    if (window_ != nullptr)
        DestroyWindow(window_);
    DeleteObject(background_);
    if (!isDefaultGuiFont(font_))
        DeleteObject(font_);
}

MainWindow* MainWindow::fromHandle(HWND window) {
    const ATOM atom = windowClass(&MainWindow::windowProcedure);
    if (window == nullptr || atom == 0 || GetClassLongPtrW(window, GCW_ATOM) != atom)
        return nullptr;
    return reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

HWND MainWindow::control(std::string_view name) const {
    const Control* found = find(name);
    return found != nullptr ? found->handle : nullptr;
}

const MainWindow::Control* MainWindow::find(std::string_view name) const {
    const auto found = controls_.find(name);
    if (found == controls_.end() || !IsWindow(found->second.handle))
        return nullptr;
    return &found->second;
}

void MainWindow::addControl(std::string_view name, HWND control, const KindSettings& kind) {
    Content content = Content::None;
    if (std::holds_alternative<EditBoxSettings>(kind))
        content = Content::EditText;
    else if (std::holds_alternative<PictureButtonSettings>(kind))
        content = Content::Caption;
    controls_.insert_or_assign(std::string(name), Control{control, content});
}

void MainWindow::bindClicked(HWND button, EventHandler handler) {
    clicked_.emplace(button, handler);
}

void MainWindow::raiseEvent(Event event) {
    for (const EventBinding& binding : events_)
        if (binding.event == event)
            binding.handler(*this);
}

void MainWindow::reportMovesAndResizes() {
    reporting_ = true;
    GetWindowRect(window_, &reported_);
}

void MainWindow::reportGeometryChange() {
    if (!reporting_ || window_ == nullptr)
        return;
    RECT now{};
    GetWindowRect(window_, &now);
    const bool moved = now.left != reported_.left || now.top != reported_.top;
    const bool resized = now.right - now.left != reported_.right - reported_.left ||
                         now.bottom - now.top != reported_.bottom - reported_.top;
    reported_ = now;
    if (moved)
        raiseEvent(Event::Moved);
    if (resized)
        raiseEvent(Event::Resized);
}

void MainWindow::setKeyPreview(std::unique_ptr<KeyPreview> preview) {
    keyPreview_ = std::move(preview);
}

void MainWindow::setInitialFocus(std::unique_ptr<InitialFocus> focus) {
    initialFocus_ = std::move(focus);
}

std::string MainWindow::readContent(std::string_view name) const {
    const Control* found = find(name);
    if (found == nullptr || found->content == Content::None)
        return {};
    return toGb2312(windowText(found->handle));
}

bool MainWindow::writeContent(std::string_view name, std::string_view text) {
    const Control* found = find(name);
    if (found == nullptr || found->content == Content::None)
        return false;
    SetWindowTextW(found->handle, fromGb2312(text).c_str());
    if (found->content == Content::EditText) {
        SendMessageW(found->handle, EM_SETSEL, 0, 0);
        SendMessageW(found->handle, EM_SCROLLCARET, 0, 0);
    }
    return true;
}

int MainWindow::applyTheme(int scheme) {
    return ::ui::win32::applyTheme(scheme);
}

LRESULT CALLBACK MainWindow::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->window_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->handleMessage(message, wParam, lParam);
}

LRESULT MainWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client{};
        GetClientRect(window_, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, background_);
        return 1;
    }
    case WM_SETFONT:
        font_ = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam) != 0)
            InvalidateRect(window_, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(wParam) == window_ && LOWORD(lParam) == HTCLIENT) {
            SetCursor(cursor_);
            return TRUE;
        }
        break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        if (const std::optional<LRESULT> answer =
                answerColourQuery(message, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)))
            return *answer;
        break;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED && lParam != 0) {
            const auto [first, last] = clicked_.equal_range(reinterpret_cast<HWND>(lParam));
            const std::vector<std::pair<const HWND, EventHandler>> handlers(first, last);
            for (const auto& [button, handler] : handlers)
                handler(*this);
            return 0;
        }
        break;
    case WM_MOVE:
    case WM_SIZE:
        reportGeometryChange();
        break;
    case WM_ACTIVATE:
        // The focus goes to a control rather than to the window itself, as DefWindowProc would place it.
        if (initialFocus_ != nullptr && initialFocus_->activated(wParam))
            return 0;
        break;
    case WM_DESTROY:
        if (endsProgram_)
            PostQuitMessage(0);
        break;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

} // namespace ui::win32
