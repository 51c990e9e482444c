#include "TImageControl.h"

#include "TControlImpl.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QImage>
#include <QPainter>

namespace flowkit {

namespace {

class ImageWidget : public QFrame
{
public:
    std::function<PixelView()> source;
    QString accessibleValue;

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

// The image control as assistive technology sees it: a static text whose value is the text
// the image shows.
class ImageAccessible : public QAccessibleWidget
{
public:
    explicit ImageAccessible(ImageWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return static_cast<const ImageWidget*>(widget())->accessibleValue;
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* imageAccessible(const QString&, QObject* object)
{
    auto* widget = dynamic_cast<ImageWidget*>(object);
    return widget ? new ImageAccessible(widget) : nullptr;
}

} // namespace

TImageControl::TImageControl(TControl* parent) : TControl(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(imageAccessible);
        return true;
    }();
    (void)factoryInstalled;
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

void TImageControl::setAccessibleValue(const std::string& text)
{
    auto* w = static_cast<ImageWidget*>(impl().widget);
    if (!w)
        return;
    const QString value = toQt(text);
    if (value == w->accessibleValue)
        return;
    w->accessibleValue = value;
    QAccessibleEvent changed(w, QAccessible::VisibleDataChanged);
    QAccessible::updateAccessibility(&changed);
}

} // namespace flowkit
