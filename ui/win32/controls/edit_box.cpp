#include "ui/win32/controls/edit_box.h"

#include "ui/win32/controls/control_font.h"
#include "ui/win32/keyboard/number_input.h"

namespace ui::win32 {
namespace {

DWORD editStyle(const EditBoxSettings& settings) {
    DWORD style = ES_AUTOHSCROLL | ES_LEFT;
    if (settings.mode == EditInputMode::ReadOnly)
        style |= ES_READONLY;
    if (!settings.hideSelection)
        style |= ES_NOHIDESEL;
    return style;
}

} // namespace

HWND createControl(const EditBoxSettings& settings, const ControlFrame& frame) {
    const DWORD extendedStyle = settings.border == EditBorder::Sunken ? WS_EX_CLIENTEDGE : 0;
    HWND box = createControlWindow(frame, L"Edit", editStyle(settings), extendedStyle, settings.text);
    if (box == nullptr)
        return nullptr;
    setControlFont(box, settings.font);
    SendMessageW(box, EM_SETSEL, 0, 0);
    if (settings.mode == EditInputMode::Number)
        applyNumberInput(box);
    return box;
}

} // namespace ui::win32
