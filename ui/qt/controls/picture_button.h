// A push button whose face shows a picture in place of its caption. The caption stays the button's text
// and shows only when there is no picture.
#pragma once

#include "ui/core/definition/control_settings.h"

#include <QImage>
#include <QPushButton>

namespace ui::qt {

class PictureButton : public QPushButton {
    Q_OBJECT

public:
    // `jpeg` holds a baseline JPEG; when it cannot be decoded the button has no picture and paints its
    // caption like any push button.
    PictureButton(const QString& caption, const QByteArray& jpeg, QWidget* parent);

    const QImage& picture() const { return picture_; }

    // The space inside the button's frame, to which the picture is clipped.
    QRect pictureArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

// The control of this kind that the window definition asks for, as a child of `parent`.
QWidget* createControl(const PictureButtonSettings& settings, QWidget* parent);

} // namespace ui::qt
