/*
 * Passes a multi-line box's wrapping and scroll bar settings straight to its native box; without
 * one, a call does nothing.
 */
#include "win/TMemo.h"

#include "win/Native.h"

namespace flowkit {

TMemo::TMemo(TControl* parent) : TCustomEdit(parent, true)
{
    setWordWrap(true);
}

void TMemo::setWordWrap(bool on)
{
    if (NativeBox* w = nativeBox())
        w->setWordWrap(on);
}

void TMemo::setScrollBars(ScrollBars bars)
{
    if (NativeBox* w = nativeBox())
        w->setScrollBars(bars);
}

} // namespace flowkit
