#include "ui/win32/controls/edit_box.h"

#include "ui/win32/controls/control_font.h"
#include "ui/win32/keyboard/number_input.h"
#include "ui/win32/text/wide_text.h"

namespace ui::win32 {
namespace {

DWORD editStyle(const EditBoxSettings& settings, const ControlFrame& frame) {
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | ES_AUTOHSCROLL | ES_LEFT;
    if (settings.mode == EditInputMode::ReadOnly)
        style |= ES_READONLY;
    if (!settings.hideSelection)
        style |= ES_NOHIDESEL;
    if (frame.tabStop)
        style |= WS_TABSTOP;
    if (frame.disabled)
        style |= WS_DISABLED;
    return style;
}

} // namespace

HWND createControl(const EditBoxSettings& settings, const ControlFrame& frame) {
    const DWORD extendedStyle = settings.border == EditBorder::Sunken ? WS_EX_CLIENTEDGE : 0;
    const Place& place = frame.place;
    HWND box = CreateWindowExW(extendedStyle, L"Edit", fromUtf8(settings.text).c_str(),
                               editStyle(settings, frame), place.left, place.top, place.width, place.height,
                               frame.parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(frame.id)),
                               GetModuleHandleW(nullptr), nullptr);
    if (box == nullptr)
        return nullptr;
    setControlFont(box, settings.font);
    SendMessageW(box, EM_SETSEL, 0, 0);
    if (settings.mode == EditInputMode::Number)
        applyNumberInput(box);
    return box;
}

} // namespace ui::win32
