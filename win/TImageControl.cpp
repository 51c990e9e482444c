// An image control's behaviour, whatever the window system: where its picture comes from,
// and what it tells assistive technology.
#include "win/TImageControl.h"

#include "win/ControlEvents.h"
#include "win/TControlImpl.h"

#include <utility>

namespace flowkit {

namespace {

NativeImage* nativeImageOf(const TImageControl& image)
{
    return dynamic_cast<NativeImage*>(nativeOf(image));
}

} // namespace

struct TImageControl::ImageData final : ControlEvents
{
    explicit ImageData(TImageControl& image) : ControlEvents(image) {}

    // An empty source gives a view without pixels, since calling an empty std::function would
    // throw std::bad_function_call.
    PixelView picture() override { return source ? source() : PixelView{}; }

    std::function<PixelView()> source;
    std::string accessibleText;
};

TImageControl::TImageControl(TControl* parent)
    : TControl(parent), i_(std::make_unique<ImageData>(*this))
{
    // With no parent window the control gets none of its own, and its image size then reads 0.
    if (NativeWindow* p = parentWindow())
        attach(createImage(*p, *i_), false);
}

TImageControl::~TImageControl()
{
    // The window was made with *i_ for its events, so it goes first, while i_ still exists;
    // members are destroyed after this body.
    destroyWindow();
}

void TImageControl::setImageSource(std::function<PixelView()> source)
{
    i_->source = std::move(source);
    invalidate();
}

int TImageControl::imageWidth() const
{
    const NativeImage* w = nativeImageOf(*this);
    return w ? w->imageSize().width : 0;
}

int TImageControl::imageHeight() const
{
    const NativeImage* w = nativeImageOf(*this);
    return w ? w->imageSize().height : 0;
}

void TImageControl::setAccessibleText(const std::string& text)
{
    NativeImage* w = nativeImageOf(*this);
    // A text equal to the last one passed on stops here, so a repeat is not announced; a first
    // empty text stops too.
    if (!w || text == i_->accessibleText)
        return;
    i_->accessibleText = text;
    w->setAccessibleValue(text);
}

} // namespace flowkit
