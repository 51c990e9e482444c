// Sizes and fonts at a display's scaling: the layer gives lengths in pixels at 96 dots per
// inch, and every window is placed and every font made at the dots per inch of the
// monitor it shows on.
#pragma once

#include "core/TFontRec.h"

#include <windows.h>

namespace flowkit {

// Pixels at 96 dots per inch to the display's at `dpi`, and back.
int toDevice(int logical, UINT dpi);
int toLogical(int device, UINT dpi);
// The dots per inch of the window's monitor; 96 for no window.
UINT dpiOfWindow(HWND hwnd);

// The record's face when `namedFace` (and, for a bitmap face, when it has the size), else
// the desktop's message font; at the record's size and style for `dpi`. The caller owns
// the font.
HFONT makeFont(const TFontRec& font, bool namedFace, UINT dpi);

} // namespace flowkit
