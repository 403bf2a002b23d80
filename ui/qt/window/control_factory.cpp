#include "ui/qt/window/control_factory.h"

#include "ui/qt/controls/edit_box.h"
#include "ui/qt/controls/group_box.h"
#include "ui/qt/controls/pic_box.h"
#include "ui/qt/controls/picture_button.h"
#include "ui/qt/controls/trans_label.h"

#include <QWidget>

#include <variant>

namespace ui::qt {

QWidget* createControl(const KindSettings& settings, QWidget* parent) {
    // Each control kind's file pair has the createControl for its settings type.
    return std::visit([parent](const auto& kind) -> QWidget* { return createControl(kind, parent); },
                      settings);
}

Qt::FocusPolicy focusPolicy(const ControlDefinition& control) {
    if (takesFocusOnClick(control.settings))
        return control.tabStop ? Qt::StrongFocus : Qt::ClickFocus;
    return control.tabStop ? Qt::TabFocus : Qt::NoFocus;
}

} // namespace ui::qt
