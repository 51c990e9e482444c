// The 80-bit extended type and the roundings the value conversions and the formula
// engine share. All intermediate real arithmetic is done in `Extended` and stored into
// `double` at the points where the stored value matters.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

// Every digit the programs print is defined by the x87 floating-point unit: its 80-bit
// extended type and its instructions (FSIN, F2XM1, FYL2X...). There is no portable stand-in
// that gives the same digits, so the code builds for x86 processors only.
#if !defined(__x86_64__) && !defined(__i386__)
#error "vibroconv builds for x86 only (x86-64, i386): its digits are those of the x87"
#endif

namespace flowkit {

using Extended = long double;

static_assert(LDBL_MANT_DIG == 64, "the exact arithmetic needs the x87 80-bit extended type "
                                   "(64-bit significand) as long double");

// Rounds to the nearest integer, ties to even (the processor's default rounding mode,
// which nothing in the program changes). rintl becomes the single FRNDINT instruction;
// the inexact flag it may raise is never trapped.
inline Extended roundHalfEven(Extended x)
{
    return __builtin_rintl(x);
}

// Rounds to the nearest integer, ties to even, as a signed 64-bit integer. A value that is
// not finite or lies beyond the signed 64-bit range cannot be converted: `ok` becomes false
// and the result is 0.
inline std::int64_t roundToInt64(Extended x, bool& ok)
{
    Extended r = roundHalfEven(x);
    // 2^63 is exact in the extended type; anything at or beyond it does not fit.
    constexpr Extended limit = 9223372036854775808.0L;
    ok = std::isfinite(r) && r < limit && r >= -limit;
    return ok ? static_cast<std::int64_t>(r) : 0;
}

// Truncates toward zero to a signed 64-bit integer; `ok` as for roundToInt64.
inline std::int64_t truncToInt64(Extended x, bool& ok)
{
    Extended t = std::trunc(x);
    constexpr Extended limit = 9223372036854775808.0L;
    ok = std::isfinite(t) && t < limit && t >= -limit;
    return ok ? static_cast<std::int64_t>(t) : 0;
}

} // namespace flowkit
