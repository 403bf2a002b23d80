#include "ui/qt/theme/theme_painting.h"

#include "ui/qt/controls/gb2312_text.h"
#include "ui/qt/controls/setting_conversion.h"
#include "ui/qt/theme/system_colours.h"

#include <QFontMetrics>

namespace ui::qt {

void drawRing(QPainter& painter, const QRect& outer, int inset, const QColor& colour) {
    if (const auto lines = ringLines(toRect(outer), inset))
        for (const Rect& line : *lines)
            painter.fillRect(toQRect(line), colour);
}

void paintEditBoxRings(QPainter& painter, const QRect& box, const EditBoxRings& rings) {
    drawRing(painter, box, 0, toQColor(rings.outer));
    drawRing(painter, box, 1, toQColor(rings.inner));
}

QString titleWithin255Bytes(const QString& title) {
    constexpr std::size_t limit = 255;
    std::size_t bytes = 0;
    qsizetype end = 0;
    while (end < title.size()) {
        // A surrogate pair is one character, written as one "?".
        const qsizetype length =
            title.at(end).isHighSurrogate() && end + 1 < title.size() && title.at(end + 1).isLowSurrogate()
                ? 2
                : 1;
        bytes += toGb2312(title.mid(end, length)).size();
        if (bytes > limit)
            break;
        end += length;
    }
    return title.left(end);
}

QColor paintGroupBoxFrame(QImage& image, const GroupBoxLook& look) {
    if (image.isNull())
        return {};
    QPainter painter(&image);

    const bool hasTitle = !look.title.isEmpty();
    if (hasTitle)
        painter.setFont(look.font);
    const QFontMetrics metrics = painter.fontMetrics();
    const int cx = hasTitle ? metrics.horizontalAdvance(look.title) : 0;
    const GroupBoxGeometry g =
        groupBoxGeometry(toSize(image.size()), look.alignment, hasTitle, cx, metrics.height());

    const auto fill = [&](const Rect& area) {
        if (look.background)
            painter.fillRect(toQRect(area), *look.background);
    };
    if (g.titleBox)
        fill(*g.titleBox);
    for (const Rect& strip : g.strips)
        fill(strip);

    const QColor frame = look.frameColour;
    for (const Rect& line : g.frame)
        painter.fillRect(toQRect(line), frame);

    const QColor b = image.pixelColor(0, 0);

    // The pixels become b even when b is not opaque; fillRect clips whatever lies outside.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const Point& p : g.cornerBackground)
        painter.fillRect(QRect(p.x, p.y, 1, 1), b);
    for (const Point& p : g.cornerFrame)
        painter.fillRect(QRect(p.x, p.y, 1, 1), frame);

    if (hasTitle) {
        painter.fillRect(toQRect(*g.gap), b);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setPen(look.textColour);
        painter.drawText(QPoint(g.titleBox->left, metrics.ascent()), look.title);
    }
    return b;
}

} // namespace ui::qt
