// What every window system's TControl shares: the settings it keeps whatever the window
// system (ControlState), read back as they were given, and the tab order.
#include "win/ControlState.h"

namespace flowkit {

TControl* TControl::parent() const
{
    return stateOf(*this).parent;
}

TForm* TControl::form() const
{
    return stateOf(*this).form;
}

TColor TControl::color() const
{
    return stateOf(*this).color;
}

const TFontRec& TControl::font() const
{
    return stateOf(*this).font;
}

Look TControl::look() const
{
    return stateOf(*this).look;
}

bool TControl::visible() const
{
    return stateOf(*this).visible;
}

bool TControl::tabStop() const
{
    return stateOf(*this).tabStop;
}

int TControl::tabOrder() const
{
    return stateOf(*this).tabOrder;
}

// A tab stop moves to its new place among its form's.
void TControl::setTabOrder(int order)
{
    ControlState& state = stateOf(*this);
    state.tabOrder = order;
    if (state.tabStop && state.tabStops) {
        state.tabStops->removeTabStop(this);
        state.tabStops->addTabStop(this);
    }
}

} // namespace flowkit
