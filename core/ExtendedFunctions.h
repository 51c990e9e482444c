// The processor's extended-precision operations the function library (and the vibration
// levels' conversions) are defined by. On x86 they are the x87 instructions themselves
// (core/X87.h); in the software arithmetic, the same operations correctly rounded
// (core/SoftFunctions.h), the trigonometric ones reduced by the x87's own 66-bit pi.
//
// No operation here traps: a result that cannot be represented comes out as an infinity
// or a NaN, which the engine turns into a calculation error. Sine, cosine and tangent do
// not reduce arguments of 2^63 or more; the engine refuses those before it gets here
// (`reducibleAngle`).
#pragma once

#include "core/Extended.h"

#ifdef VIBROCONV_SOFT_EXTENDED
#include "core/SoftFunctions.h"
#else
#include "core/X87.h"
#endif

namespace flowkit::fpu {

// The largest angle magnitude the partial sine, cosine and tangent reduce, exclusive.
constexpr Extended angleLimit = 9223372036854775808.0_x; // 2^63

inline bool reducibleAngle(Extended x)
{
    return x < angleLimit && x > -angleLimit;
}

#ifdef VIBROCONV_SOFT_EXTENDED

inline Extended sine(Extended x)
{
    return soft::sine(x);
}
inline Extended cosine(Extended x)
{
    return soft::cosine(x);
}
inline Extended partialTangent(Extended x)
{
    return soft::tangent(x);
}
inline Extended arcTangent(Extended y, Extended x)
{
    return soft::arcTangent(y, x);
}
inline Extended yLog2X(Extended y, Extended x)
{
    return soft::yLog2X(y, x);
}
inline Extended yLog2XPlus1(Extended y, Extended x)
{
    return soft::yLog2XPlus1(y, x);
}
// FLDL2E, FLDLN2, FLDPI: the constants rounded to nearest.
constexpr Extended log2OfE()
{
    return 0xb.8aa3b295c17f0bcp-3_x;
}
constexpr Extended ln2()
{
    return 0xb.17217f7d1cf79acp-4_x;
}
constexpr Extended pi()
{
    return 0xc.90fdaa22168c235p-2_x;
}
// 2^f for -1 <= f <= 1, as F2XM1 plus one.
inline Extended powerOfTwoFraction(Extended f)
{
    return soft::twoToXMinus1(f) + 1.0_x;
}
// x * 2^trunc(n), as FSCALE.
inline Extended scale(Extended x, Extended n)
{
    if (isNaN(n))
        return n;
    const Extended whole = truncate(n);
    constexpr Extended bound = 65536.0_x;
    const std::int64_t k = whole > bound    ? 65536
                           : whole < -bound ? -65536
                                            : static_cast<std::int64_t>(whole);
    return x.scaled(k);
}
inline Extended squareRoot(Extended x)
{
    return sqrt(x);
}

#else

inline Extended sine(Extended x)
{
    return x87::sine(x);
}
inline Extended cosine(Extended x)
{
    return x87::cosine(x);
}
inline Extended partialTangent(Extended x)
{
    return x87::partialTangent(x);
}
inline Extended arcTangent(Extended y, Extended x)
{
    return x87::arcTangent(y, x);
}
inline Extended yLog2X(Extended y, Extended x)
{
    return x87::yLog2X(y, x);
}
inline Extended yLog2XPlus1(Extended y, Extended x)
{
    return x87::yLog2XPlus1(y, x);
}
inline Extended log2OfE()
{
    return x87::log2OfE();
}
inline Extended ln2()
{
    return x87::ln2();
}
inline Extended pi()
{
    return x87::pi();
}
inline Extended powerOfTwoFraction(Extended f)
{
    return x87::powerOfTwoFraction(f);
}
inline Extended scale(Extended x, Extended n)
{
    return x87::scale(x, n);
}
inline Extended squareRoot(Extended x)
{
    return x87::squareRoot(x);
}

#endif

inline Extended log2(Extended x)
{
    return yLog2X(1.0_x, x);
}
inline Extended naturalLog(Extended x)
{
    return yLog2X(ln2(), x);
}

// A whole value of the 64-bit range as the integer.
inline long long storeInteger(Extended x)
{
    return wholeToInt64(x);
}

} // namespace flowkit::fpu
