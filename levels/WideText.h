// A wide real written with 15 significant digits, correctly rounded from all of its
// bits (ties to even), in the plain positional notation of the tool's results.
#pragma once

#include "levels/WideReal.h"

namespace levels {

// Room for the longest text: a sign, "0.", 324 zeros and 15 digits.
inline constexpr std::size_t maxWideTextLength = 342;

// Writes `x` into `out`; returns the end of the text. A magnitude below 1e-324 is written
// "0", one of 1e309 or more "inf" or "-inf" (no conversion's result lies there).
char* wideRealToText(WideReal x, char* out);

// The same text with every value scaled in wide reals: where the exact integer products
// that wideRealToText takes for most values lie too close to a rounding decision, it
// writes this, and its tests compare the two.
char* wideRealToTextByWideScaling(WideReal x, char* out);

} // namespace levels
