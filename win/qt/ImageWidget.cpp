/*
 * Paints the picture supplied by the window's events, enlarged first where the display is scaled,
 * then lets the frame paint over it.
 */
#include "win/qt/ImageWidget.h"

#include "win/Native.h"
#include "win/ScaledImage.h"

#include <QImage>
#include <QPainter>

namespace flowkit {

void ImageWidget::paintEvent(QPaintEvent* event)
{
    PixelView image = qtWindow() ? qtWindow()->events().picture() : PixelView{};
    const qreal ratio = devicePixelRatioF();
    // Owns the enlarged pixels that image and view merely point to, so it must outlive the
    // drawing.
    PixelImage scaled;
    if (ratio != 1.0 && image.pixels) {
        // At ratio 1.5 a width of 101 becomes 152, rounded from 151.5.
        scaled = scaledImage(image, qRound(image.width * ratio), qRound(image.height * ratio));
        image = PixelView{scaled.width, scaled.height, scaled.pixels.data()};
    }
    if (image.pixels && image.width > 0 && image.height > 0) {
        QImage view(reinterpret_cast<const uchar*>(image.pixels), image.width, image.height,
                    image.width * 4, QImage::Format_RGB32);
        view.setDevicePixelRatio(ratio); // one pixel of it a pixel of the display
        QPainter painter(this);
        painter.setClipRect(contentsRect());
        painter.drawImage(contentsRect().topLeft(), view);
    }
    QFrame::paintEvent(event);
}

} // namespace flowkit
