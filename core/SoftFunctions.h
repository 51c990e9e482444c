// The x87's transcendental instructions in software, each correctly rounded to the 64-bit
// significand (where the instruction itself is within one unit): F2XM1, FYL2X, FYL2XP1,
// FPATAN, and FSIN, FCOS, FPTAN with the instruction's own argument reduction by pi
// rounded to 66 bits. The working precision is 128 bits, within about 2^-115 of the exact
// value: a result nearer than that to a midpoint between two extended numbers (about one
// in 2^51) is rounded as the 128-bit value says, and counted (doubtfulRoundings). Special
// operands (zeros, infinities, NaNs) give what the instructions give with every exception
// masked.
#pragma once

#include "core/SoftExtended.h"

namespace flowkit::soft {

// 2^x - 1 for -1 <= x <= 1 (F2XM1).
SoftExtended twoToXMinus1(SoftExtended x);
// y * log2 x (FYL2X).
SoftExtended yLog2X(SoftExtended y, SoftExtended x);
// y * log2(x + 1) for |x| < 1 - sqrt(2)/2 (FYL2XP1).
SoftExtended yLog2XPlus1(SoftExtended y, SoftExtended x);
// The angle of the point (x, y) in [-pi, pi], y first (FPATAN).
SoftExtended arcTangent(SoftExtended y, SoftExtended x);
// sin x, cos x, tan x for |x| < 2^63 (FSIN, FCOS, FPTAN); beyond, x itself, as the
// instructions leave an operand they do not reduce.
SoftExtended sine(SoftExtended x);
SoftExtended cosine(SoftExtended x);
SoftExtended tangent(SoftExtended x);

// How many results so far lay so near a midpoint that the working precision could not
// decide them (rounded as the 128-bit value says).
unsigned long long doubtfulRoundings();

} // namespace flowkit::soft
