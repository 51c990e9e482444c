// The 80-bit extended type and the roundings the value conversions and the formula
// engine share. All intermediate real arithmetic is done in `Extended` and stored into
// `double` at the points where the stored value matters.
//
// Every digit the programs print is defined by IEEE extended arithmetic (64-bit
// significand, round to nearest even). On x86 it is the x87 floating-point unit's own
// `long double`; elsewhere, and on x86 when built with VIBROCONV_SOFT_EXTENDED, the same
// format and operations in software (core/SoftExtended.h), a class with the usual
// operators. Code written against this header reads the same with either: literals carry
// the suffix `_x` (`0.1_x`, read as `0.1L` is), and the few library calls on the type are
// the functions below.
#pragma once

#include <cstdint>
#include <cstring>

#if !defined(VIBROCONV_SOFT_EXTENDED) && !defined(__x86_64__) && !defined(__i386__)
#define VIBROCONV_SOFT_EXTENDED 1
#endif

#ifdef VIBROCONV_SOFT_EXTENDED
#include "core/SoftExtended.h"
#include "core/SoftLiteral.h"

#include <limits>
#else
#include <cfloat>
#include <cmath>
#endif

namespace flowkit {

// The bits of an extended number: the 64-bit significand with its explicit leading bit,
// and the sign with the 15-bit biased exponent.
struct ExtendedBits
{
    std::uint64_t significand;
    std::uint16_t signAndExponent;
};

#ifdef VIBROCONV_SOFT_EXTENDED

inline constexpr bool extendedInSoftware = true;

using Extended = SoftExtended;

consteval Extended operator""_x(const char* text)
{
    return soft::readLiteral(text);
}

constexpr bool isNaN(Extended x)
{
    return x.isNaN();
}
constexpr bool isInfinite(Extended x)
{
    return x.isInfinite();
}
constexpr bool isFinite(Extended x)
{
    return x.isFinite();
}
constexpr bool signBit(Extended x)
{
    return x.negative();
}

// Rounds to the nearest integer, ties to even (FRNDINT).
constexpr Extended roundHalfEven(Extended x)
{
    return x.roundedInteger();
}
// The whole part, toward zero.
constexpr Extended truncate(Extended x)
{
    return x.truncated();
}

constexpr ExtendedBits bitsOf(Extended x)
{
    return {x.significand, x.signAndExponent};
}
constexpr Extended extendedFromBits(std::uint64_t significand, std::uint16_t signAndExponent)
{
    return Extended::fromBits(significand, signAndExponent);
}

// A whole value of the 64-bit range as the integer (the x87's integer store).
constexpr std::int64_t wholeToInt64(Extended x)
{
    return x.toInt64Rounded();
}

#else

inline constexpr bool extendedInSoftware = false;

using Extended = long double;

static_assert(LDBL_MANT_DIG == 64, "the exact arithmetic needs the x87 80-bit extended type "
                                   "(64-bit significand) as long double");

constexpr Extended operator""_x(long double v)
{
    return v;
}
constexpr Extended operator""_x(unsigned long long v)
{
    return static_cast<Extended>(v);
}

inline bool isNaN(Extended x)
{
    return std::isnan(x);
}
inline bool isInfinite(Extended x)
{
    return std::isinf(x);
}
inline bool isFinite(Extended x)
{
    return std::isfinite(x);
}
inline bool signBit(Extended x)
{
    return std::signbit(x);
}

// Rounds to the nearest integer, ties to even (the processor's default rounding mode,
// which nothing in the program changes). rintl becomes the single FRNDINT instruction;
// the inexact flag it may raise is never trapped.
inline Extended roundHalfEven(Extended x)
{
    return __builtin_rintl(x);
}
// The whole part, toward zero.
inline Extended truncate(Extended x)
{
    return std::trunc(x);
}

inline ExtendedBits bitsOf(Extended x)
{
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &x, sizeof bytes);
    ExtendedBits b{};
    std::memcpy(&b.significand, bytes, 8);
    std::memcpy(&b.signAndExponent, bytes + 8, 2);
    return b;
}
inline Extended extendedFromBits(std::uint64_t significand, std::uint16_t signAndExponent)
{
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    Extended x;
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

// A whole value of the 64-bit range as the integer: FISTP in the rounding to nearest,
// without the change of the control word a C++ conversion makes to truncate.
inline std::int64_t wholeToInt64(Extended x)
{
    long long r;
    __asm__("fistpll %0" : "=m"(r) : "t"(x) : "st");
    return r;
}

#endif

// Rounds to the nearest integer, ties to even, as a signed 64-bit integer. A value that is
// not finite or lies beyond the signed 64-bit range cannot be converted: `ok` becomes false
// and the result is 0.
inline std::int64_t roundToInt64(Extended x, bool& ok)
{
    Extended r = roundHalfEven(x);
    // 2^63 is exact in the extended type; anything at or beyond it does not fit.
    constexpr Extended limit = 9223372036854775808.0_x;
    ok = isFinite(r) && r < limit && r >= -limit;
    return ok ? static_cast<std::int64_t>(r) : 0;
}

// Truncates toward zero to a signed 64-bit integer; `ok` as for roundToInt64.
inline std::int64_t truncToInt64(Extended x, bool& ok)
{
    Extended t = truncate(x);
    constexpr Extended limit = 9223372036854775808.0_x;
    ok = isFinite(t) && t < limit && t >= -limit;
    return ok ? static_cast<std::int64_t>(t) : 0;
}

// 2^n for the normal exponents of the extended type, -16382 <= n <= 16383, made from its
// bits: no library call.
inline Extended powerOfTwo(int n)
{
    return extendedFromBits(std::uint64_t{1} << 63, static_cast<std::uint16_t>(n + 16383));
}

} // namespace flowkit

#ifdef VIBROCONV_SOFT_EXTENDED
// The limits of the software type, as those of the x87's long double.
template <> class std::numeric_limits<flowkit::SoftExtended>
{
public:
    static constexpr bool is_specialized = true;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr int digits = 64;
    static constexpr flowkit::SoftExtended infinity()
    {
        return flowkit::SoftExtended::infinity(false);
    }
    static constexpr flowkit::SoftExtended quiet_NaN()
    {
        return flowkit::SoftExtended::fromBits(std::uint64_t{3} << 62, 0x7FFF);
    }
    static constexpr flowkit::SoftExtended denorm_min()
    {
        return flowkit::SoftExtended::fromBits(1, 0);
    }
    static constexpr flowkit::SoftExtended min()
    {
        return flowkit::SoftExtended::fromBits(std::uint64_t{1} << 63, 1);
    }
    static constexpr flowkit::SoftExtended max()
    {
        return flowkit::SoftExtended::fromBits(~std::uint64_t{0}, 0x7FFE);
    }
    static constexpr flowkit::SoftExtended lowest() { return -max(); }
};
#endif
