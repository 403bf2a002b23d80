#include "ui/qt/theme/system_colours.h"

#include <QGuiApplication>
#include <QPalette>

namespace ui::qt {

QColor faceColour() {
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Button);
}

QColor windowColour() {
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Base);
}

} // namespace ui::qt
