#include "TImageControl.h"

#include "LedRenderer.h"
#include "TControlImpl.h"

#include <QFrame>
#include <QImage>
#include <QPainter>

namespace flowkit {

namespace {

class ImageWidget : public QFrame
{
public:
    const PixelImage* image = nullptr;

protected:
    // Copies the image; what it does not cover keeps the background colour.
    void paintEvent(QPaintEvent* event) override
    {
        if (image && image->width > 0 && image->height > 0 &&
            image->pixels.size() >= std::size_t(image->width) * std::size_t(image->height)) {
            const QImage view(reinterpret_cast<const uchar*>(image->pixels.data()), image->width,
                              image->height, image->width * 4, QImage::Format_RGB32);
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

void TImageControl::setImage(const PixelImage* image)
{
    if (auto* w = static_cast<ImageWidget*>(impl().widget)) {
        w->image = image;
        w->update();
    }
}

const PixelImage* TImageControl::image() const
{
    const auto* w = static_cast<const ImageWidget*>(impl().widget);
    return w ? w->image : nullptr;
}

} // namespace flowkit
