// Three-dimensional edges drawn with QPainter. Which pixel takes which system colour is the rules' business
// (ui/core/rules/edges.h); here the system colours become the widget's palette and the lines are filled.
#pragma once

#include "ui/core/rules/edges.h"

#include <QPainter>
#include <QPalette>
#include <QRect>

#include <span>

namespace ui::qt {

// Windows' system colours in Qt's palette:
//   Face -> Button   Highlight -> Light   Light -> Midlight   Shadow -> Dark   DarkShadow -> Shadow
//   WindowFrame -> WindowText
QPalette::ColorRole paletteRole(SystemColour colour);

inline QColor paletteColour(const QPalette& palette, SystemColour colour) {
    return palette.color(paletteRole(colour));
}

// The rings from the outside in, the first along the edge of `outer` (edgeLines), in `palette`'s colours.
void drawEdge(QPainter& painter, const QRect& outer, std::span<const EdgeRing> rings,
              const QPalette& palette);

} // namespace ui::qt
