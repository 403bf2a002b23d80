#include "ui/qt/controls/trans_label.h"

#include "ui/qt/controls/font_setting.h"
#include "ui/qt/controls/setting_conversion.h"
#include "ui/qt/theme/system_colours.h"

#include "ui/core/rules/label_effect.h"

#include <QPainter>

namespace ui::qt {
namespace {} // namespace

TransLabel::TransLabel(const TransLabelSettings& settings, QWidget* parent) : QWidget(parent) {
    // No background of its own: a child widget that neither fills its background nor claims to paint
    // opaquely has Qt paint its parent and the siblings beneath it first, for every repaint and every
    // move. That is what keeps the label transparent, so neither attribute may be set here.
    setSettings(settings);
}

void TransLabel::setSettings(const TransLabelSettings& settings) {
    text_ = toQString(settings.text);
    textColour_ = toQColor(settings.textColour, palette());
    font_ = makeFont(settings.font);
    horizontal_ = settings.horizontal;
    vertical_ = settings.vertical;
    wordWrap_ = settings.wordWrap;
    effect_ = settings.effect;
    update();
}

int TransLabel::layoutFlags() const {
    int flags = Qt::TextShowMnemonic | Qt::TextDontClip;
    switch (horizontal_) {
    case HorizontalAlignment::Centre:
        flags |= Qt::AlignHCenter;
        break;
    case HorizontalAlignment::Right:
        flags |= Qt::AlignRight;
        break;
    default:
        flags |= Qt::AlignLeft;
        break;
    }
    if (wordWrap_)
        return flags | Qt::TextWordWrap | Qt::AlignTop;
    flags |= Qt::TextSingleLine;
    switch (vertical_) {
    case VerticalAlignment::Centre:
        return flags | Qt::AlignVCenter;
    case VerticalAlignment::Bottom:
        return flags | Qt::AlignBottom;
    default:
        return flags | Qt::AlignTop;
    }
}

void TransLabel::paintEvent(QPaintEvent*) {
    if (text_.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(font_);
    const int flags = layoutFlags();
    const QRect area = rect();
    const LabelEffect effect = labelEffect(effect_);
    if (effect.copy) {
        painter.setPen(toQColor(effect.copyColour));
        painter.drawText(area.translated(toQPoint(effect.copyOffset)), flags, text_);
    }
    painter.setPen(textColour_);
    painter.drawText(area.translated(toQPoint(effect.textOffset)), flags, text_);
}

QWidget* createControl(const TransLabelSettings& settings, QWidget* parent) {
    return new TransLabel(settings, parent);
}

} // namespace ui::qt
