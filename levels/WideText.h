// A wide real written with 15 significant digits, correctly rounded from all of its
// bits (ties to even), in the plain positional notation of the tool's results.
#pragma once

#include "levels/WideReal.h"

namespace levels {

// Room for the longest text: a sign, "0.", 324 zeros and 15 digits.
inline constexpr std::size_t maxWideTextLength = 342;

// Writes `x` (finite, 0 or of a magnitude from 1e-324 to 1e309) into `out`; returns the
// end of the text.
char* wideRealToText(WideReal x, char* out);

} // namespace levels
