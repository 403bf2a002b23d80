#include "ui/qt/controls/picture_button.h"

#include "ui/qt/controls/edge_painting.h"
#include "ui/qt/controls/jpeg_picture.h"
#include "ui/qt/controls/setting_conversion.h"

#include "ui/core/rules/edges.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <span>

namespace ui::qt {

PictureButton::PictureButton(const QString& caption, const QByteArray& jpeg, QWidget* parent)
    : QPushButton(caption, parent),
      picture_(
          decodeJpeg(std::as_bytes(std::span(jpeg.constData(), static_cast<std::size_t>(jpeg.size()))))) {
    // An ordinary push button: Enter does not click it, neither here nor in a dialog.
    setAutoDefault(false);
    setDefault(false);
}

QRect PictureButton::pictureArea() const {
    return toQRect(pictureButtonFace(toSize(size()), toSize(picture_.size()), false).inside);
}

void PictureButton::paintEvent(QPaintEvent* event) {
    if (picture_.isNull()) {
        QPushButton::paintEvent(event);
        return;
    }

    // A checked button, were it made checkable, looks pressed too, as the style draws it.
    const PictureButtonFace face =
        pictureButtonFace(toSize(size()), toSize(picture_.size()), isDown() || isChecked());
    QStylePainter painter(this);
    drawEdge(painter, rect(), face.edge, palette());
    const QRect inside = toQRect(face.inside);
    painter.fillRect(inside, paletteColour(palette(), face.fill));
    painter.save();
    painter.setClipRect(inside);
    painter.drawImage(toQPoint({face.picture.left, face.picture.top}), picture_);
    painter.restore();

    QStyleOptionButton option;
    initStyleOption(&option);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

QWidget* createControl(const PictureButtonSettings& settings, QWidget* parent) {
    auto* button = new PictureButton(toQString(settings.caption), resourceBytes(settings.picture), parent);
    button->setFont(makeFont(settings.font));
    button->setDefault(settings.isDefault);
    return button;
}

} // namespace ui::qt
