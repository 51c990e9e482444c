// A control's pixels as the window system paints them now: for tests and the programs
// that make pictures of the window.
#pragma once

#include "core/PixelImage.h"

namespace flowkit {

class TControl;

// Paints the control as it is now into an image of its size (a form: its client area);
// empty when the control has no window.
PixelImage grab(const TControl& control);

} // namespace flowkit
