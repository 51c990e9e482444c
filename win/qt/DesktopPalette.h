// Where Qt takes the desktop's colours: a widget's background and text in the layer's
// colours, a system colour taken from the matching role of the desktop's palette
// (SystemColors.h), and anew whenever the desktop's palette changes (the router of the
// widget's events reports it: PaletteFollower).
#pragma once

#include "core/TColor.h"

class QWidget;

namespace flowkit {

// Sets the widget's palette: `background` as its window and base colour, `text` as its
// text and window text, in every colour group. `thinBorderInWindowText`: a frame-based
// box's thin border is drawn in the window text, which then takes the border's colour.
void applyPalette(QWidget* widget, TColor background, TColor text, bool thinBorderInWindowText);

// The desktop's palette now; a change of it changes the key.
long long desktopPaletteKey();

// On: the selection of a box without the focus in the desktop's colours for an inactive
// one; off: in those of the active one, so that it stays visible.
void applyInactiveSelection(QWidget* box, bool hide);

} // namespace flowkit
