#include "ui/win32/window/control_factory.h"

#include "ui/win32/controls/edit_box.h"
#include "ui/win32/controls/picture_button.h"

#include <variant>

namespace ui::win32 {

// The decorations' kinds; each is declared in its own header (controls/trans_label.h, group_box.h,
// pic_box.h).
HWND createControl(const TransLabelSettings& settings, const ControlFrame& frame);
HWND createControl(const GroupBoxSettings& settings, const ControlFrame& frame);
HWND createControl(const PicBoxSettings& settings, const ControlFrame& frame);

HWND createControl(const KindSettings& settings, const ControlFrame& frame) {
    return std::visit([&frame](const auto& kind) { return createControl(kind, frame); }, settings);
}

} // namespace ui::win32
