#include "ui/qt/controls/pic_box.h"

#include "ui/qt/controls/edge_painting.h"
#include "ui/qt/controls/setting_conversion.h"

#include "ui/core/rules/edges.h"
#include "ui/core/rules/picture_placement.h"

#include <QBuffer>
#include <QImageReader>
#include <QMovie>
#include <QPainter>

namespace ui::qt {
namespace {

// The format the picture's first bytes announce, or nothing. Handing it to the reader spares loading
// every image plugin to ask which of them knows the picture; a wrong guess still falls back to that.
QByteArray announcedFormat(const QByteArray& picture) {
    if (picture.startsWith("GIF87a") || picture.startsWith("GIF89a"))
        return "gif";
    if (picture.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (picture.startsWith("\xff\xd8\xff"))
        return "jpeg";
    if (picture.startsWith("BM"))
        return "bmp";
    return {};
}

bool playsFrames(const QByteArray& picture) {
    QBuffer buffer;
    buffer.setData(picture);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, announcedFormat(picture));
    return reader.supportsAnimation() && reader.imageCount() > 1;
}

} // namespace

PicBox::PicBox(const PicBoxSettings& settings, const QByteArray& picture, QWidget* parent)
    : QWidget(parent), border_(settings.border), display_(settings.display),
      background_(toQColor(settings.background, palette())) {
    QBuffer buffer;
    buffer.setData(picture);
    buffer.open(QIODevice::ReadOnly);
    still_ = QImageReader(&buffer, announcedFormat(picture)).read();

    if (settings.animate && !still_.isNull() && playsFrames(picture)) {
        source_ = std::make_unique<QBuffer>();
        source_->setData(picture);
        source_->open(QIODevice::ReadOnly);
        movie_ = std::make_unique<QMovie>(source_.get(), announcedFormat(picture));
        movie_->setCacheMode(QMovie::CacheAll);
        connect(movie_.get(), &QMovie::frameChanged, this, [this] { update(); });
        movie_->start();
    }
}

PicBox::~PicBox() = default;

bool PicBox::hasPicture() const {
    return !still_.isNull();
}

bool PicBox::isPlaying() const {
    return movie_ && movie_->state() == QMovie::Running;
}

QMargins PicBox::borderWidths(PicBoxBorder border) {
    const int width = static_cast<int>(picBoxBorderRings(border).size());
    return QMargins(width, width, width, width);
}

QRect PicBox::clientArea() const {
    const QRect inside = rect().marginsRemoved(borderWidths(border_));
    return inside.isValid() ? inside : QRect();
}

QImage PicBox::currentFrame() const {
    if (movie_) {
        QImage frame = movie_->currentImage();
        if (!frame.isNull())
            return frame;
    }
    return still_;
}

void PicBox::drawBorder(QPainter& painter) const {
    drawEdge(painter, rect(), picBoxBorderRings(border_), palette());
}

void PicBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawBorder(painter);
    const QRect client = clientArea();
    if (client.isEmpty())
        return;
    painter.fillRect(client, background_);

    const QImage picture = currentFrame();
    if (picture.isNull())
        return;
    painter.setClipRect(client);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(toQRect(picturePlace(display_, toSize(picture.size()), toRect(client))), picture);
}

QWidget* createControl(const PicBoxSettings& settings, QWidget* parent) {
    return new PicBox(settings, resourceBytes(settings.picture), parent);
}

} // namespace ui::qt
