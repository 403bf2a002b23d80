// The two system colours the visual theme draws with, read from the application palette, and the
// conversions between the theme's colours and Qt's.
#pragma once

#include "ui/core/rules/rgb.h"

#include <QColor>

namespace ui::qt {

// Face: the button colour of the application palette.
QColor faceColour();

// The window colour: the application palette's background of text entry (QPalette::Base), white on most
// desktops.
QColor windowColour();

inline QColor toQColor(Rgb colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

inline Rgb toRgb(const QColor& colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

} // namespace ui::qt
