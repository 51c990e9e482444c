// Powers of ten to about 128 bits: exact up to 10^27, whose odd part 5^27 still fits the
// 64-bit significand, and within a few units of 2^-128 beyond.
#pragma once

#include "levels/WideReal.h"

namespace levels {

// The largest k for which 10^k is exact in one extended real.
inline constexpr int exactPowerLimit = 27;

// 10^k for 0 <= k <= exactPowerLimit, exactly.
Extended exactPowerOfTen(int k);

// 10^k for |k| <= 511.
WideReal powerOfTen(int k);

} // namespace levels
