/*
 * Paints pixels that a callback supplies and gives assistive technology the text those pixels
 * show. The control hands both the callback and the text to its ImageWidget, which asks for the
 * pixels anew at every paint and so keeps no copy of them. A factory registered with Qt wraps each
 * such widget in an ImageAccessible, which reads the text back from the widget at every question,
 * so the two cannot drift apart.
 */
#include "win/TImageControl.h"

#include "win/qt/TControlImpl.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace flowkit {

namespace {

class ImageWidget : public QFrame
{
public:
    // Called during painting; the pixels it returns have to stay valid until that paint event is
    // done.
    std::function<PixelView()> source;
    QString accessibleValue;

protected:
    // Copies the image, scaled to the display above 100 %; what it does not cover keeps
    // the background colour.
    void paintEvent(QPaintEvent* event) override
    {
        PixelView image = source ? source() : PixelView{};
        const qreal ratio = devicePixelRatioF();
        // Declared outside the block because image points into its pixels once scaled, and they
        // are read until the drawing is over.
        PixelImage scaled;
        // At a ratio of 1.5 an image of 100 by 40 becomes 150 by 60 display pixels, which still
        // cover 100 by 40 units of the widget.
        if (ratio != 1.0 && image.pixels) {
            scaled = scaledImage(image, qRound(image.width * ratio), qRound(image.height * ratio));
            image = PixelView{scaled.width, scaled.height, scaled.pixels.data()};
        }
        if (image.pixels && image.width > 0 && image.height > 0) {
            // Wraps the pixels without copying them, at four bytes a pixel and with no padding
            // between rows; RGB32 ignores the fourth byte, so the image is drawn opaque.
            QImage view(reinterpret_cast<const uchar*>(image.pixels), image.width, image.height,
                        image.width * 4, QImage::Format_RGB32);
            view.setDevicePixelRatio(ratio); // one pixel of it a pixel of the display
            QPainter painter(this);
            painter.setClipRect(contentsRect());
            painter.drawImage(contentsRect().topLeft(), view);
        }
        // The frame is drawn last; the clip above has kept the image out of its area.
        QFrame::paintEvent(event);
    }
};

// The image control as assistive technology sees it: a static text whose text (and value)
// is the text the image shows, readable through the text interface like a label's.
class ImageAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ImageAccessible(ImageWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt finds the text interface only through this call. The cast matters: with two base
        // classes the interface lies at another address than the object, and void* would lose the
        // difference.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }

    // The text interface: the whole text, read-only, with no caret and no selection.
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = shown();
        // Offsets outside the text are pulled in, and a negative end means the end of the text.
        // For "Hello", (1, 3) gives "el", (3, -1) gives "lo" and (4, 2) gives an empty string,
        // since the end is never let below the start. Clamping start first also keeps the bounds
        // of the second clamp in order.
        const qsizetype start = std::clamp<qsizetype>(startOffset, 0, all.size());
        const qsizetype end =
            endOffset < 0 ? all.size() : std::clamp<qsizetype>(endOffset, start, all.size());
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(shown().size()); }
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QString shown() const { return static_cast<const ImageWidget*>(widget())->accessibleValue; }
};

// Goes by the object's real type, not the class name passed in: ImageWidget has no Q_OBJECT, so Qt
// knows it as a QFrame. Null for other objects leaves them to Qt's other factories.
QAccessibleInterface* imageAccessible(const QString&, QObject* object)
{
    auto* widget = dynamic_cast<ImageWidget*>(object);
    return widget ? new ImageAccessible(widget) : nullptr;
}

} // namespace

TImageControl::TImageControl(TControl* parent) : TControl(parent)
{
    // A static local, so the factory is installed once, with the first image control, however many
    // follow.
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
        // Only schedules a repaint; the new source is first called when that paint event arrives.
        w->update();
    }
}

int TImageControl::imageWidth() const
{
    return clientWidth(); // Qt counts the client area in pixels at 96 dots per inch
}

int TImageControl::imageHeight() const
{
    return clientHeight();
}

void TImageControl::setAccessibleText(const std::string& text)
{
    auto* w = static_cast<ImageWidget*>(impl().widget);
    if (!w)
        return;
    const QString shown = toQt(text);
    if (shown == w->accessibleValue)
        return;
    // The new text is stored before the event goes out, so that a client asking in response
    // already reads it, while the event still carries the old one.
    const QString before = std::exchange(w->accessibleValue, shown);
    QAccessibleTextUpdateEvent changed(w, 0, before, shown);
    QAccessible::updateAccessibility(&changed);
}

} // namespace flowkit
