// Fonts on Qt: a font record made into a QFont, and the glyphs a face has.
#pragma once

#include "core/TFontRec.h"

class QFont;

namespace flowkit {

// The record's face when `namedFace`, else the desktop's sans serif; at the record's size
// and style.
QFont toQFont(const TFontRec& font, bool namedFace);

} // namespace flowkit
