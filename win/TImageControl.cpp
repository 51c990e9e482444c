// An image control's behaviour, whatever the window system: where its picture comes from,
// and what it tells assistive technology.
#include "win/TImageControl.h"

#include "win/ControlEvents.h"
#include "win/TControlImpl.h"

#include <utility>

namespace flowkit {

// An image control's events, and what it keeps.
struct TImageControl::ImageEvents final : ControlEvents
{
    explicit ImageEvents(TImageControl& image) : ControlEvents(image) {}

    // An empty source gives a view without pixels, since calling an empty std::function would
    // throw std::bad_function_call.
    PixelView picture() override { return source ? source() : PixelView{}; }

    std::function<PixelView()> source;
    std::string accessibleText;
};

TImageControl::TImageControl(TControl* parent)
    : TControl(parent), events_(adoptEvents(std::make_unique<ImageEvents>(*this)))
{
    if (NativeWindow* p = parentWindow())
        attach(window_, createImage(*p, events_), false);
}

NativeImage* TImageControl::nativeImage() const
{
    return window_ && window_->exists() ? window_ : nullptr;
}

void TImageControl::setImageSource(std::function<PixelView()> source)
{
    events_.source = std::move(source);
    invalidate();
}

int TImageControl::imageWidth() const
{
    const NativeImage* w = nativeImage();
    return w ? w->imageSize().width : 0;
}

int TImageControl::imageHeight() const
{
    const NativeImage* w = nativeImage();
    return w ? w->imageSize().height : 0;
}

void TImageControl::setAccessibleText(const std::string& text)
{
    if (text == events_.accessibleText)
        return;
    events_.accessibleText = text;
    if (NativeImage* w = nativeImage())
        w->setAccessibleValue(text);
}

} // namespace flowkit
