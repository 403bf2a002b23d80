#include "ui/win32/controls/control_frame.h"

#include "ui/win32/text/wide_text.h"

namespace ui::win32 {

bool registerControlClass(const wchar_t* className, WNDPROC procedure, UINT classStyle) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = classStyle;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = nullptr;
    windowClass.lpszClassName = className;
    return RegisterClassExW(&windowClass) != 0;
}

HWND createControlWindow(const ControlFrame& frame, const wchar_t* className, DWORD style,
                         DWORD extendedStyle, std::string_view text, void* creationData) {
    style |= WS_CHILD | WS_CLIPSIBLINGS;
    if (frame.tabStop)
        style |= WS_TABSTOP;
    if (frame.disabled)
        style |= WS_DISABLED;
    const Place& place = frame.place;
    return CreateWindowExW(extendedStyle, className, fromUtf8(text).c_str(), style, place.left, place.top,
                           place.width, place.height, frame.parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(frame.id)), GetModuleHandleW(nullptr),
                           creationData);
}

} // namespace ui::win32
