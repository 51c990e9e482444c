/*
 * Creates its static text in the constructor, because the setters go through label(), which needs
 * an existing window.
 */
#include "components/TKLabel.h"

#include "win/TStaticText.h"

namespace flowkit {

TKLabel::TKLabel(TKWin* parent) : TKWin(parent)
{
    look3D = lookFlat;
    // A virtual call made during construction reaches TKLabel's own createWindow, not an override
    // in a further derived class.
    ensureWindow();
}

TKLabel::~TKLabel() = default;

std::unique_ptr<TControl> TKLabel::createWindow(TControl* parentWindow)
{
    return std::make_unique<TStaticText>(parentWindow);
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
    label().setAlignment(alignmentOf(alignment));
}

void TKLabel::applySettings()
{
    TKWin::applySettings();
    label().setCaption(caption);
}

} // namespace flowkit
