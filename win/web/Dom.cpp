/*
 * Connects page elements, known by integer handles, with the NativeEvents objects that stand
 * behind them. Creating an element enters its events object in one table; the exported
 * vibroconvEvent looks the handle up there and calls the matching method. Paint events run the
 * other way as well: the picture is fetched from the object, scaled and handed back under the same
 * handle.
 */
#include "win/web/Dom.h"

#include "win/Native.h"
#include "win/ScaledImage.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <unordered_map>

namespace flowkit {

namespace {

// The pointers are borrowed: an events object must outlive its entry, which domDestroy removes.
std::unordered_map<int, NativeEvents*>& eventsByHandle()
{
    static std::unordered_map<int, NativeEvents*> table;
    return table;
}

// Paints the picture of the image `handle` at the page's pixel ratio: made at 96 dots per
// inch, scaled as a display's scaling scales it.
void paint(int handle, NativeEvents& events)
{
    PixelView image = events.picture();
    const double ratio = vcPixelRatio();
    PixelImage scaled;
    if (ratio != 1.0 && image.pixels) {
        // Halves round away from zero: 15 pixels at a ratio of 1.5 give 22.5, hence 23.
        scaled = scaledImage(image, int(std::lround(image.width * ratio)),
                             int(std::lround(image.height * ratio)));
        // The view borrows the pixels of `scaled`, which is therefore declared outside this block.
        image = PixelView{scaled.width, scaled.height, scaled.pixels.data()};
    }
    if (image.pixels && image.width > 0 && image.height > 0)
        vcPutPixels(handle, image.pixels, image.width, image.height);
    else
        vcPutPixels(handle, nullptr, 0, 0);
}

} // namespace

int domCreate(DomKind kind, int parent, NativeEvents& events)
{
    const int handle = vcCreate(int(kind), parent);
    eventsByHandle()[handle] = &events;
    return handle;
}

// The entry goes first, so an event arriving during vcDestroy finds no receiver.
void domDestroy(int handle)
{
    eventsByHandle().erase(handle);
    vcDestroy(handle);
}

// Null also when an entry remains but vcExists denies the handle.
NativeEvents* domEventsOf(int handle)
{
    const auto found = eventsByHandle().find(handle);
    return found == eventsByHandle().end() || !vcExists(handle) ? nullptr : found->second;
}

std::u16string domText(int handle)
{
    std::u16string text(std::size_t(vcTextLength(handle)), u'\0');
    if (!text.empty())
        vcReadText(handle, text.data(), int(text.size()));
    return text;
}

} // namespace flowkit

using namespace flowkit;

// Returns 1 only when navigationKey, activated or closeRequested answers true; an unknown handle
// or event gives 0.
extern "C" EMSCRIPTEN_KEEPALIVE int vibroconvEvent(int handle, int event, int a, int b, int c)
{
    NativeEvents* events = domEventsOf(handle);
    if (!events)
        return 0;
    switch (DomEvent(event)) {
    case DomEvent::resized:
        events->resized();
        break;
    case DomEvent::mouseEntered:
        events->mouseEntered();
        break;
    case DomEvent::mouseLeft:
        events->mouseLeft();
        break;
    case DomEvent::focusGained:
        events->focusGained();
        break;
    case DomEvent::textChanged:
        events->textChanged(a != 0);
        break;
    case DomEvent::navigationKey:
        return events->navigationKey(NavigationKey(a), b != 0, c != 0) ? 1 : 0;
    case DomEvent::inputBegins:
        events->inputBegins();
        break;
    case DomEvent::inputEnds:
        events->inputEnds();
        break;
    case DomEvent::activated:
        return events->activated() ? 1 : 0;
    case DomEvent::closeRequested:
        return events->closeRequested() ? 1 : 0;
    case DomEvent::paint:
        paint(handle, *events);
        break;
    }
    return 0;
}
