/*
 * Builds on TCustomEdit with multi-line data and passes word wrap and scroll bars straight to the
 * native box, keeping no copy.
 */
#include "win/TMemo.h"

#include "win/TCustomEditImpl.h"

namespace flowkit {

TMemo::TMemo(TControl* parent)
    : TCustomEdit(parent, [](TCustomEdit& box) { return std::make_unique<BoxData>(box, true); })
{
    // Has no effect when the parent had no window.
    setWordWrap(true);
}

TMemo::~TMemo()
{
    destroyWindow();
}

void TMemo::setWordWrap(bool on)
{
    if (NativeBox* w = nativeBoxOf(*this))
        w->setWordWrap(on);
}

void TMemo::setScrollBars(ScrollBars bars)
{
    if (NativeBox* w = nativeBoxOf(*this))
        w->setScrollBars(bars);
}

} // namespace flowkit
