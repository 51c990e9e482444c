// The two conversions every level goes through, L = 20 lg(x / x0) and its inverse, on
// wide reals. Each rounds in one place only, the processor's exponential (F2XM1) or
// logarithm (FYL2X, FYL2XP1), within about a unit in the 64th bit; the rest is carried to
// about 128 bits. And the square root the totals of values take.
#pragma once

#include "levels/WideReal.h"

namespace levels {

// factor * 10^(level / 20). An infinity when the result passes the extended range, 0 when
// it falls below it.
WideReal timesLevel(WideReal factor, WideReal level);

// 20 lg(ratio), for ratio > 0.
WideReal decibels(WideReal ratio);

// The square root of x >= 0: the processor's (FSQRT) of the high part, corrected once by
// the remainder, to about 2^-126 of the root.
WideReal squareRoot(WideReal x);

// 10 lg(energy), for energy > 0: the level of a sum of squares.
WideReal energyDecibels(WideReal energy);

} // namespace levels
