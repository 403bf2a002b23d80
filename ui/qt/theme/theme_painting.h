// What the visual theme draws over an edit box and in place of a group box, with QPainter. Where each
// pixel goes, and in which colour, is the rules' business (ui/core/rules/theme_geometry.h and
// theme_colours.h); this is the drawing.
#pragma once

#include "ui/core/rules/theme_colours.h"
#include "ui/core/rules/theme_geometry.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <optional>

namespace ui::qt {

// The 1-pixel ring at `inset` inside `outer`; nothing when the rectangle is too small to have one.
void drawRing(QPainter& painter, const QRect& outer, int inset, const QColor& colour);

// The rings of a framed edit box (editBoxRings) at insets 0 and 1; everything inside them stays as the
// box drew it.
void paintEditBoxRings(QPainter& painter, const QRect& box, const EditBoxRings& rings);

// The longest beginning of `title` whose GB2312 form, characters whole, takes at most 255 bytes: a
// group box's title is read that far.
QString titleWithin255Bytes(const QString& title);

struct GroupBoxLook {
    QString title; // empty: no title
    QFont font;    // the title's
    TitleAlignment alignment = TitleAlignment::Left;
    // The brush the parent gives for the box. None until the box has been erased once, and then the
    // fills draw nothing.
    std::optional<QBrush> background;
    QColor textColour;
    QColor frameColour;
};

// Paints the group box over `image`, which holds the box's current picture and is the box's size, in the
// steps of groupBoxGeometry: the title measured in its font (without a title, the line height of the
// image's default font), the title box and the strips filled with the brush, the frame, the colour b read
// back from pixel (0, 0), the cut corners, the gap and the title. The cut corners' pixels become b even
// when b is not opaque. Returns b.
QColor paintGroupBoxFrame(QImage& image, const GroupBoxLook& look);

} // namespace ui::qt
