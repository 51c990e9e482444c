/*
 * Keeps a picture of a text and lends it to an image control that fetches it through a callback. A
 * new value, a resize or a hover change updates its own piece of state and then calls render(),
 * which redraws the picture and invalidates the control.
 */
#include "components/TKLedNumber.h"

#include "win/TImageControl.h"

namespace flowkit {

TKLedNumber::TKLedNumber(TKWin* parent) : TKWin(parent) {}

TKLedNumber::~TKLedNumber()
{
    // The image source captures this object and reads image_, which is destroyed before the window
    // held by the base class, so the control has to let go of it first.
    if (window())
        control().setImageSource(nullptr);
}

std::unique_ptr<TControl> TKLedNumber::createWindow(TControl* parentWindow)
{
    auto c = std::make_unique<TImageControl>(parentWindow);
    c->setImageSource([this] {
        // The cast makes the product a std::size_t instead of an int. A buffer shorter than width
        // * height yields an empty view, so the control never gets a size its pixels do not cover.
        const bool whole = image_.pixels.size() >= std::size_t(image_.width) * image_.height;
        return whole ? PixelView{image_.width, image_.height, image_.pixels.data()} : PixelView{};
    });
    c->onResize = [this] { resizeImage(); };
    c->onMouseEnter = [this] { setHighlighted(true); };
    c->onMouseLeave = [this] { setHighlighted(false); };
    return c;
}

TImageControl& TKLedNumber::control() const
{
    return static_cast<TImageControl&>(*window());
}

void TKLedNumber::applySettings()
{
    // Text and highlight state are set before the base applies the bounds, because a resize during
    // that call already renders with them.
    shownText_ = initialText;
    highlighted_ = false;
    ensureWindow();
    TKWin::applySettings();
    // A size that did not change renders nothing by itself: render the set-up text anyway.
    render();
}

void TKLedNumber::showValue(TData& d, std::uint16_t)
{
    shownText_ = readInputText(d, displayText);
    render();
}

void TKLedNumber::resizeImage()
{
    image_.resize(control().imageWidth(), control().imageHeight());
    render();
}

void TKLedNumber::render()
{
    // A value that arrives before the window exists is only stored, and applySettings() later
    // replaces it with initialText.
    if (!window())
        return;
    const LedColors colors = highlighted_
                                 ? LedColors{hoverBackColor, hoverLitColor, hoverUnlitColor}
                                 : LedColors{backColor, litColor, unlitColor};
    renderLed(image_, shownText_, textAlignment, showUnlit, colors);
    control().setAccessibleText(shownText_);
    control().invalidate();
}

void TKLedNumber::setHighlighted(bool on)
{
    if (!hoverHighlight || on == highlighted_)
        return;
    highlighted_ = on;
    render();
}

} // namespace flowkit
