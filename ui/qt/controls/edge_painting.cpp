#include "ui/qt/controls/edge_painting.h"

#include "ui/qt/controls/setting_conversion.h"

namespace ui::qt {

QPalette::ColorRole paletteRole(SystemColour colour) {
    switch (colour) {
    case SystemColour::Face:
        return QPalette::Button;
    case SystemColour::Highlight:
        return QPalette::Light;
    case SystemColour::Light:
        return QPalette::Midlight;
    case SystemColour::Shadow:
        return QPalette::Dark;
    case SystemColour::DarkShadow:
        return QPalette::Shadow;
    case SystemColour::WindowFrame:
        return QPalette::WindowText;
    }
    return QPalette::Button;
}

void drawEdge(QPainter& painter, const QRect& outer, std::span<const EdgeRing> rings,
              const QPalette& palette) {
    for (const EdgeLine& line : edgeLines(toRect(outer), rings))
        painter.fillRect(toQRect(line.line), paletteColour(palette, line.colour));
}

} // namespace ui::qt
