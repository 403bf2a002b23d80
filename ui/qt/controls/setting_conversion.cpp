#include "ui/qt/controls/setting_conversion.h"

#include <QFile>

namespace ui::qt {

QString resourcePath(std::string_view path) {
    return path.empty() ? QString() : QStringLiteral(":/corvalen/") + toQString(path);
}

QByteArray resourceBytes(std::string_view path) {
    QFile file(resourcePath(path));
    if (path.empty() || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QColor toQColor(const Colour& colour, const QPalette& palette) {
    if (colour.buttonFace)
        return palette.color(QPalette::Button);
    return QColor(colour.red, colour.green, colour.blue);
}

Qt::CursorShape toCursorShape(Pointer pointer) {
    switch (pointer) {
    case Pointer::PointingHand:
        return Qt::PointingHandCursor;
    case Pointer::IBeam:
        return Qt::IBeamCursor;
    case Pointer::Arrow:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace ui::qt
