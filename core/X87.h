// The x87 instructions the processor's operations (core/ExtendedFunctions.h) are on x86,
// through one-instruction inline assembly. The C library's long double functions are no
// substitute: they differ in the last bit of a few results (the tests hold the two
// against each other). FSIN, FCOS and FPTAN do not reduce arguments of 2^63 or more.
#pragma once

#include "core/Extended.h"

#ifdef VIBROCONV_SOFT_EXTENDED
#error "core/X87.h is the x87's own arithmetic; the software build has core/SoftFunctions.h"
#endif

namespace flowkit::fpu {

// One x87 instruction each. "t" is the top of the register stack, "u" the next.
namespace x87 {

inline Extended sine(Extended x)
{
    Extended r;
    __asm__("fsin" : "=t"(r) : "0"(x));
    return r;
}

inline Extended cosine(Extended x)
{
    Extended r;
    __asm__("fcos" : "=t"(r) : "0"(x));
    return r;
}

// FPTAN replaces x by tan x and pushes 1.0 on top of it.
inline Extended partialTangent(Extended x)
{
    Extended one;
    Extended r;
    __asm__("fptan" : "=t"(one), "=u"(r) : "0"(x));
    (void)one;
    return r;
}

// FPATAN: arctan(ST1 / ST0) with the quadrant of (ST0, ST1); pops ST1.
inline Extended arcTangent(Extended y, Extended x)
{
    Extended r;
    __asm__("fpatan" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
    return r;
}

// FYL2X: ST1 * log2(ST0); pops ST1.
inline Extended yLog2X(Extended y, Extended x)
{
    Extended r;
    __asm__("fyl2x" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
    return r;
}

// FYL2XP1: ST1 * log2(ST0 + 1), accurate for small ST0; defined for
// |ST0| < 1 - sqrt(2)/2 only. Pops ST1.
inline Extended yLog2XPlus1(Extended y, Extended x)
{
    Extended r;
    __asm__("fyl2xp1" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
    return r;
}

inline Extended log2OfE()
{
    Extended r;
    __asm__("fldl2e" : "=t"(r));
    return r;
}

inline Extended ln2()
{
    Extended r;
    __asm__("fldln2" : "=t"(r));
    return r;
}

inline Extended pi()
{
    Extended r;
    __asm__("fldpi" : "=t"(r));
    return r;
}

inline Extended log2(Extended x)
{
    return yLog2X(1.0L, x);
}
inline Extended naturalLog(Extended x)
{
    return yLog2X(ln2(), x);
}

// F2XM1 gives 2^f - 1 for -1 <= f <= 1; adding 1 gives 2^f.
inline Extended powerOfTwoFraction(Extended f)
{
    Extended r;
    __asm__("f2xm1" : "=t"(r) : "0"(f));
    return r + 1.0L;
}

// FSCALE: ST0 * 2^trunc(ST1); leaves ST1 in place.
inline Extended scale(Extended x, Extended n)
{
    Extended r;
    __asm__("fscale" : "=t"(r) : "0"(x), "u"(n));
    return r;
}

// FISTP: x rounded to a 64-bit integer in the current rounding mode (to nearest), without
// the change of the control word a C++ conversion makes to truncate; for whole values,
// and values within the 64-bit range.
inline long long storeInteger(Extended x)
{
    long long r;
    __asm__("fistpll %0" : "=m"(r) : "t"(x) : "st");
    return r;
}

inline Extended squareRoot(Extended x)
{
    Extended r;
    __asm__("fsqrt" : "=t"(r) : "0"(x));
    return r;
}

} // namespace x87

} // namespace flowkit::fpu
