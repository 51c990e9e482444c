#include "TKLabel.h"

#include "TStaticText.h"

namespace flowkit {

TKLabel::TKLabel(TKWin* parent) : TKWin(parent)
{
    look3D = lookFlat;
    ensureWindow();
}

TKLabel::~TKLabel()
{
    if (window()) {
        label().onMouseEnter = nullptr;
        label().onMouseLeave = nullptr;
    }
}

std::unique_ptr<TControl> TKLabel::createWindow(TControl* parentWindow)
{
    auto text = std::make_unique<TStaticText>(parentWindow);
    text->onMouseEnter = [this] { setHovered(true); };
    text->onMouseLeave = [this] { setHovered(false); };
    return text;
}

TStaticText& TKLabel::label() const
{
    return static_cast<TStaticText&>(*window());
}

void TKLabel::setAutoSize(bool on)
{
    label().setAutoSize(on);
}

void TKLabel::setTextAlignment(int alignment)
{
    label().setAlignment(alignment);
}

void TKLabel::applySettings()
{
    TKWin::applySettings();
    label().setCaption(caption);
}

void TKLabel::setHovered(bool on)
{
    if (hoverColor == clNoHover && !hoverUnderline)
        return;
    TFontRec shown = effectiveFont();
    if (on) {
        if (hoverColor != clNoHover)
            shown.color = hoverColor;
        if (hoverUnderline)
            shown.style |= fsUnderline;
    }
    label().setFont(shown);
}

} // namespace flowkit
