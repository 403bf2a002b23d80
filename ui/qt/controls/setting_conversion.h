// Turning the definition's and the rules' plain values into Qt's, and back.
#pragma once

#include "ui/core/definition/control_settings.h"
#include "ui/core/rules/geometry.h"
#include "ui/qt/controls/font_setting.h" // makeFont, the conversion of font settings

#include <QByteArray>
#include <QColor>
#include <QPalette>
#include <QRect>
#include <QString>

#include <string_view>

namespace ui::qt {

inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The program's pictures are compiled in under :/corvalen/, by their path in resources/.
//   "start_button.jpg" -> ":/corvalen/start_button.jpg"     "" -> ""
QString resourcePath(std::string_view path);

// The bytes of the picture at `path` in the resources; empty when there is none.
QByteArray resourceBytes(std::string_view path);

// Button face is taken from `palette`, the palette of the control being made.
QColor toQColor(const Colour& colour, const QPalette& palette);

Qt::CursorShape toCursorShape(Pointer pointer);

inline QRect toQRect(const Rect& r) {
    return QRect(r.left, r.top, r.width, r.height);
}
inline Rect toRect(const QRect& r) {
    return {r.left(), r.top(), r.width(), r.height()};
}
inline QPoint toQPoint(const Point& p) {
    return QPoint(p.x, p.y);
}
inline Size toSize(const QSize& s) {
    return {s.width(), s.height()};
}

} // namespace ui::qt
