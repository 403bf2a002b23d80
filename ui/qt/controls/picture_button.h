// A push button whose face shows a picture in place of its caption, with a classic push button's edge
// around it: a raised 2-pixel edge, which turns sunken while the button is pressed (held down by the
// mouse, or by Space while it has the focus), the picture then moving one pixel right and one down. The
// picture is centred on the whole button and clipped to the inside of the edge. What goes where, and in
// which system colour, is pictureButtonFace (ui/core/rules/edges.h); the palette gives the colours. The
// style draws only the focus rectangle. The caption stays the button's text and shows only when there is
// no picture: then the button is painted like any push button.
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

    // The space inside the button's edge, to which the picture is clipped.
    QRect pictureArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

// The control of this kind that the window definition asks for, as a child of `parent`.
QWidget* createControl(const PictureButtonSettings& settings, QWidget* parent);

} // namespace ui::qt
