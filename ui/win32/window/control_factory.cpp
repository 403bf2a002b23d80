#include "ui/win32/window/control_factory.h"

#include "ui/win32/controls/edit_box.h"
#include "ui/win32/controls/group_box.h"
#include "ui/win32/controls/pic_box.h"
#include "ui/win32/controls/picture_button.h"
#include "ui/win32/controls/trans_label.h"

#include <variant>

namespace ui::win32 {

// Each control kind's file pair has the createControl for its settings type.
HWND createControl(const KindSettings& settings, const ControlFrame& frame) {
    return std::visit([&frame](const auto& kind) { return createControl(kind, frame); }, settings);
}

} // namespace ui::win32
