#include "win/ControlEvents.h"

#include "win/FontFaces.h"
#include "win/TControlImpl.h"

namespace flowkit {

void ControlEvents::resized()
{
    reportResize(control_);
}

void ControlEvents::mouseEntered()
{
    if (control_.onMouseEnter)
        control_.onMouseEnter();
}

void ControlEvents::mouseLeft()
{
    if (control_.onMouseLeave)
        control_.onMouseLeave();
}

void ControlEvents::focusGained()
{
    if (TabStops* stops = implOf(control_).tabStops)
        stops->focusGained(&control_);
}

// When the face the text is to be drawn in is no longer the one it is drawn in, the font
// is made anew.
void ControlEvents::textChanged(bool)
{
    const TControl::Impl& d = implOf(control_);
    if (d.native && faceDrawsText(d.font.name, fromUnits(d.native->text())) != d.namedFace)
        applyFont(control_);
}

bool ControlEvents::navigationKey(NavigationKey key, bool shift, bool controlOrAlt)
{
    const TControl::Impl& d = implOf(control_);
    return d.tabStop && d.tabStops && d.tabStops->keyPressed(&control_, key, shift, controlOrAlt);
}

bool ControlEvents::navigationOn()
{
    const TControl::Impl& d = implOf(control_);
    return d.tabStop && d.tabStops && d.tabStops->on();
}

} // namespace flowkit
