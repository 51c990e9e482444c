// System colours on a desktop. A colour 0xFF0000nn (TColor.h) names the Windows system
// colour number nn, which follows the user's desktop theme, dark and high-contrast ones
// included. On Windows the window layer asks the system for it (GetSysColor(nn)); on other
// desktops it takes the matching role of the desktop's palette:
//
//     nn  Windows             palette role  text over it
//      5  window background   base          8
//      8  window text         text          5
//     15  button face         window        18
//     18  button text         window text   15
//     22  light 3-D face      midlight      18
//
// Any other number is taken as 15, the button face.
//
// Text over a system colour must stay readable whatever the theme: a font whose colour is
// black (0, as every font record starts) draws over a system colour in that colour's text
// colour from the table, which is black on the usual light desktop. Any other font colour
// is drawn as it is given.
#pragma once

#include "core/TColor.h"

#include <cstdint>

namespace flowkit {

enum class PaletteRole
{
    base,
    text,
    window,
    windowText,
    midlight,
};

constexpr bool isSystemColor(TColor c)
{
    return (c & 0xFF000000u) == 0xFF000000u;
}

// The palette role of a system colour (see the table).
PaletteRole paletteRole(TColor systemColor);

// The colour the text of a font of colour `font` is drawn in over `background`: a system
// colour, or an explicit one.
TColor textColor(TColor font, TColor background);

} // namespace flowkit
