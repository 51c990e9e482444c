// A real carried as the unevaluated sum of two extended reals, hi + lo with |lo| at most
// half a unit in the last place of hi: about 128 significant bits. The levels' conversions
// compute in it, so that the one rounding that matters is that of the processor's own
// exponential or logarithm, and the 15 digits printed are those of the exact result
// nearly always.
//
// The operations are the classic error-free transformations (Knuth's two-sum, Dekker's
// split and two-product) on the x87 extended type; they need 64-bit precision and
// rounding to nearest (flowkit::ExactPrecision), which every thread of the programs holds.
#pragma once

#include "core/Extended.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace levels {

using flowkit::Extended;
using flowkit::operator""_x;

struct WideReal
{
    Extended hi = 0.0_x;
    Extended lo = 0.0_x;
};

// a + b exactly, as a rounded sum and its error.
constexpr WideReal twoSum(Extended a, Extended b)
{
    const Extended s = a + b;
    const Extended bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// a + b exactly when |a| >= |b| (or a is 0).
constexpr WideReal fastTwoSum(Extended a, Extended b)
{
    const Extended s = a + b;
    return {s, b - (s - a)};
}

// a * b exactly, as a rounded product and its error: each factor split into two halves of
// 32 bits, whose products are exact.
constexpr WideReal twoProduct(Extended a, Extended b)
{
    constexpr Extended splitter = 4294967297.0_x; // 2^32 + 1
    const Extended ca = splitter * a;
    const Extended aHigh = ca - (ca - a);
    const Extended aLow = a - aHigh;
    const Extended cb = splitter * b;
    const Extended bHigh = cb - (cb - b);
    const Extended bLow = b - bHigh;
    const Extended p = a * b;
    return {p, ((aHigh * bHigh - p) + aHigh * bLow + aLow * bHigh) + aLow * bLow};
}

constexpr WideReal operator+(WideReal x, WideReal y)
{
    const WideReal s = twoSum(x.hi, y.hi);
    return fastTwoSum(s.hi, s.lo + x.lo + y.lo);
}

constexpr WideReal operator-(WideReal x)
{
    return {-x.hi, -x.lo};
}

constexpr WideReal operator*(WideReal x, WideReal y)
{
    const WideReal p = twoProduct(x.hi, y.hi);
    return fastTwoSum(p.hi, p.lo + (x.hi * y.lo + x.lo * y.hi));
}

constexpr WideReal operator*(WideReal x, Extended y)
{
    const WideReal p = twoProduct(x.hi, y);
    return fastTwoSum(p.hi, p.lo + x.lo * y);
}

// x / y: the quotient of the high parts, corrected once by the remainder (to about 2^-126
// of the quotient).
constexpr WideReal operator/(WideReal x, WideReal y)
{
    const Extended q1 = x.hi / y.hi;
    const WideReal r = x + -(y * q1);
    return fastTwoSum(q1, r.hi / y.hi);
}

// x / y for a divisor of one extended real: the remainder of the first quotient is exact.
constexpr WideReal operator/(WideReal x, Extended y)
{
    const Extended q1 = x.hi / y;
    const WideReal p = twoProduct(q1, y);
    const Extended r = ((x.hi - p.hi) - p.lo) + x.lo;
    return fastTwoSum(q1, r / y);
}

using flowkit::powerOfTwo;

// The exponent e of x != 0 with |x| = m * 2^e, 1/2 <= m < 1, as frexp gives it.
inline int binaryExponent(Extended x)
{
    const flowkit::ExtendedBits bits = flowkit::bitsOf(x);
    const int exponent = bits.signAndExponent & 0x7FFF;
    if (exponent == 0) // subnormal
        return -16381 - __builtin_clzll(bits.significand);
    return exponent - 16383 + 1;
}

// x * 2^n, exact while the result stays in the extended range; |n| <= 16382.
inline WideReal scaleByPowerOfTwo(WideReal x, int n)
{
    const Extended p = powerOfTwo(n);
    return {x.hi * p, x.lo * p};
}

// Constants to about 128 bits.
namespace wide {
inline constexpr WideReal log2Of10Over20{0xa.a152d0970e2d598p-6_x, 0xe.a2649975eff8a9p-72_x};
inline constexpr WideReal twentyOverLog2Of10{0xc.0a8c1263ac3f57fp-1_x, -0x9.9289fd1e3489454p-66_x};
inline constexpr WideReal twoPi{0xc.90fdaa22168c235p-1_x, -0xe.ce675d1fc8f8cbbp-67_x};
inline constexpr WideReal squareRootOf2{0xb.504f333f9de6484p-3_x, 0xb.2fb1366ea957d3ep-68_x};
inline constexpr WideReal ln2{0xb.17217f7d1cf79acp-4_x, -0xd.871319ff0342543p-70_x};
} // namespace wide

} // namespace levels
