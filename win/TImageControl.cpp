#include "TImageControl.h"

#include "TControlImpl.h"

#include <QFrame>
#include <QImage>
#include <QPainter>

namespace flowkit {

namespace {

class ImageWidget : public QFrame
{
public:
    std::function<PixelView()> source;

protected:
    // Copies the image; what it does not cover keeps the background colour.
    void paintEvent(QPaintEvent* event) override
    {
        const PixelView image = source ? source() : PixelView{};
        if (image.pixels && image.width > 0 && image.height > 0) {
            const QImage view(reinterpret_cast<const uchar*>(image.pixels), image.width,
                              image.height, image.width * 4, QImage::Format_RGB32);
            QPainter painter(this);
            painter.setClipRect(contentsRect());
            painter.drawImage(contentsRect().topLeft(), view);
        }
        QFrame::paintEvent(event);
    }
};

} // namespace

TImageControl::TImageControl(TControl* parent) : TControl(parent)
{
    attachWidget(*this, new ImageWidget, false, true);
}

TImageControl::~TImageControl() = default;

void TImageControl::setImageSource(std::function<PixelView()> source)
{
    if (auto* w = static_cast<ImageWidget*>(impl().widget)) {
        w->source = std::move(source);
        w->update();
    }
}

} // namespace flowkit
