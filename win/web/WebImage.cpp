// An image on the page: a <canvas> at the page's pixel ratio, painted from the picture the
// events give (Dom.cpp scales it), inside an element that assistive technology reads as a
// label with the picture's text, its new texts announced.
#include "win/web/WebWindow.h"

namespace flowkit {

namespace {

class WebImage final : public WebWindow, public NativeImage
{
public:
    WebImage(WebWindow& parent, NativeEvents& events) : WebWindow(DomKind::image, events, &parent)
    {
    }

    // CSS pixels are pixels at 96 dots per inch.
    Extent imageSize() const override { return clientSize(); }

    void setAccessibleValue(const std::string& text) override
    {
        const std::u16string units = toPage(text);
        vcSetAccessibleValue(handle(), units.data(), int(units.size()));
    }
};

} // namespace

std::unique_ptr<NativeImage> createImage(NativeWindow& parent, NativeEvents& events)
{
    return std::make_unique<WebImage>(webWindowOf(parent), events);
}

} // namespace flowkit
