// A 128-bit significand with a wide exponent: the working precision of the software
// transcendentals (core/SoftFunctions.cpp). Products and sums are truncated, each within
// two units of the 128th bit; the functions' error bounds count on that.
#pragma once

#include "core/SoftExtended.h"

#include <cstdint>

namespace flowkit::soft {

// (-1)^neg * m * 2^(e - 127), the leading bit of m at bit 127 (m = 0 for zero).
struct Wide
{
    u128 m = 0;
    int e = 0;
    bool neg = false;

    constexpr Wide() = default;
    constexpr Wide(std::uint64_t high, std::uint64_t low, int exponent, bool negative)
        : m((static_cast<u128>(high) << 64) | low), e(exponent), neg(negative)
    {
    }
    static constexpr Wide raw(u128 m, int e, bool neg)
    {
        Wide w;
        w.m = m;
        w.e = e;
        w.neg = neg;
        return w;
    }
};

constexpr Wide normalizedWide(u128 m, int e, bool neg)
{
    if (m == 0)
        return Wide::raw(0, 0, neg);
    const int shift = leadingZeros128(m);
    return Wide::raw(m << shift, e - shift, neg);
}

// A finite extended number exactly.
constexpr Wide toWide(SoftExtended x)
{
    std::uint64_t m;
    int e;
    x.normalized(m, e);
    return Wide::raw(static_cast<u128>(m) << 64, m == 0 ? 0 : e, x.negative());
}

constexpr Wide wideOf(std::int64_t n)
{
    const bool neg = n < 0;
    const std::uint64_t a = neg ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    return normalizedWide(a, 127, neg);
}

constexpr Wide negated(Wide a)
{
    a.neg = !a.neg;
    return a;
}

// The high 128 bits of the 256-bit product, exact, and whether the bit below them is set.
constexpr u128 productHigh(u128 a, u128 b, bool& next)
{
    const auto a1 = static_cast<std::uint64_t>(a >> 64), a0 = static_cast<std::uint64_t>(a);
    const auto b1 = static_cast<std::uint64_t>(b >> 64), b0 = static_cast<std::uint64_t>(b);
    const u128 p11 = static_cast<u128>(a1) * b1;
    const u128 p10 = static_cast<u128>(a1) * b0;
    const u128 p01 = static_cast<u128>(a0) * b1;
    const u128 p00 = static_cast<u128>(a0) * b0;
    const u128 middle =
        (p00 >> 64) + static_cast<std::uint64_t>(p10) + static_cast<std::uint64_t>(p01);
    next = ((static_cast<std::uint64_t>(middle)) >> 63) != 0;
    return p11 + (p10 >> 64) + (p01 >> 64) + (middle >> 64);
}

constexpr Wide operator*(Wide a, Wide b)
{
    const bool neg = a.neg != b.neg;
    if (a.m == 0 || b.m == 0)
        return Wide::raw(0, 0, neg);
    bool next = false;
    u128 p = productHigh(a.m, b.m, next);
    int e = a.e + b.e + 1;
    if ((p >> 127) == 0) {
        p = (p << 1) | (next ? 1 : 0);
        --e;
    }
    return Wide::raw(p, e, neg);
}

constexpr Wide operator+(Wide a, Wide b)
{
    if (b.m == 0)
        return a;
    if (a.m == 0)
        return b;
    if (a.e < b.e || (a.e == b.e && a.m < b.m)) {
        const Wide t = a;
        a = b;
        b = t;
    }
    const int d = a.e - b.e;
    const u128 bm = d >= 128 ? 0 : b.m >> d;
    if (a.neg == b.neg) {
        const u128 s = a.m + bm;
        if (s < a.m) // carried past bit 127
            return Wide::raw((s >> 1) | (static_cast<u128>(1) << 127), a.e + 1, a.neg);
        return Wide::raw(s, a.e, a.neg);
    }
    return normalizedWide(a.m - bm, a.e, a.neg);
}

constexpr Wide operator-(Wide a, Wide b)
{
    return a + negated(b);
}

// 1 / a: 64 bits from one division, then one Newton step.
constexpr Wide reciprocal(Wide a)
{
    const auto high = static_cast<std::uint64_t>(a.m >> 64); // [2^63, 2^64)
    // 2^127 / (high + 1) is below 2^64 and within 2^-62 of 2^191 / a.m's leading part.
    const u128 r0 = (static_cast<u128>(1) << 127) / (static_cast<u128>(high) + 1);
    const Wide x = normalizedWide(r0, 63 - a.e, a.neg); // r0 * 2^(-64 - a.e)
    const Wide two = Wide::raw(static_cast<u128>(1) << 127, 1, false);
    return x * (two - a * x);
}

constexpr Wide operator/(Wide a, Wide b)
{
    return a * reciprocal(b);
}

// c[0] + x (c[1] + x (c[2] + ...)), n coefficients.
constexpr Wide polynomial(const Wide* c, int n, Wide x)
{
    Wide p = c[n - 1];
    for (int k = n - 2; k >= 0; --k)
        p = p * x + c[k];
    return p;
}

// Rounded to the extended format. `doubtful` is set where the value lies within `margin`
// units of the 128th bit of a midpoint between two extended numbers, where the working
// precision's error could put the exact value on either side.
constexpr SoftExtended toExtended(Wide w, bool& doubtful, std::uint64_t margin = 1u << 12)
{
    if (w.m == 0) {
        doubtful = false;
        return SoftExtended::zero(w.neg);
    }
    const auto low = static_cast<std::uint64_t>(w.m);
    const std::uint64_t half = topBit;
    doubtful = (low > half ? low - half : half - low) <= margin;
    return SoftExtended::round(w.neg, w.e, w.m);
}

} // namespace flowkit::soft
