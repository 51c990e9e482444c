// An image control on Qt: a frame that paints its picture (ImageWidget), and tells
// assistive technology the text it shows.
#include "win/qt/ImageAccessible.h"
#include "win/qt/ImageWidget.h"
#include "win/qt/QtText.h"
#include "win/qt/QtWindow.h"

#include <QAccessible>

#include <utility>

namespace flowkit {

namespace {

// A new image widget, which assistive technology sees as a static text.
ImageWidget* newImageWidget(QWidget* parent)
{
    installImageAccessibility();
    return new ImageWidget(parent);
}

class QtImage final : public QtWindow, public NativeImage
{
public:
    QtImage(QtWindow& parent, NativeEvents& events)
        : QtImage(newImageWidget(parent.widget()), parent, events)
    {
    }
    QtImage(ImageWidget* widget, QtWindow& parent, NativeEvents& events)
        : QtWindow(widget, events, &parent, widget)
    {
    }

    ImageWidget* image() const { return static_cast<ImageWidget*>(widget()); }

    // Qt counts the client area in pixels at 96 dots per inch.
    Extent imageSize() const override { return clientSize(); }

    void setAccessibleValue(const std::string& text) override
    {
        ImageWidget* w = image();
        const QString shown = toQt(text);
        if (shown == w->accessibleValue)
            return;
        const QString before = std::exchange(w->accessibleValue, shown);
        QAccessibleTextUpdateEvent changed(w, 0, before, shown);
        QAccessible::updateAccessibility(&changed);
    }
};

} // namespace

std::unique_ptr<NativeImage> createImage(NativeWindow& parent, NativeEvents& events)
{
    return std::make_unique<QtImage>(*qtWindowOf(&parent), events);
}

} // namespace flowkit
