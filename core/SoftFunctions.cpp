#include "core/SoftFunctions.h"

#include "core/SoftTables.h"
#include "core/SoftWide.h"

#include <atomic>

namespace flowkit::soft {

namespace {

std::atomic<unsigned long long> doubtful{0};

using E = SoftExtended;

E rounded(Wide w)
{
    bool unsure = false;
    const E r = toExtended(w, unsure);
    if (unsure)
        doubtful.fetch_add(1, std::memory_order_relaxed);
    return r;
}

// The value of compute(quick): first with the series cut where they are within 2^-78,
// and where that lies too near a midpoint, in full.
template <typename Compute> E decided(Compute compute)
{
    bool unsure = false;
    const E r = toExtended(compute(true), unsure, std::uint64_t{1} << 54);
    return unsure ? rounded(compute(false)) : r;
}

constexpr Wide one = Wide::raw(static_cast<u128>(1) << 127, 0, false);

// The whole number nearest to w, |w| < 2^62.
std::int64_t nearestWhole(Wide w)
{
    if (w.m == 0 || w.e < -1)
        return 0;
    const int shift = 127 - w.e; // |w| = m >> shift, 65 <= shift <= 128
    const u128 whole = shift == 128 ? 0 : w.m >> shift;
    const auto n = static_cast<std::int64_t>(whole + ((w.m >> (shift - 1)) & 1));
    return w.neg ? -n : n;
}

// (e^y - 1) / y for |y| <= ln2/128, within 2^-79: 1 + y/2 + y^2 q(y) in fixed point, q's
// coefficients 1/3!, 1/4!, ... 1/9! in units of 2^-66, y in units of 2^-71, the sum in
// units of 2^-126.
Wide quickExpm1Factor(Wide y)
{
    static constexpr std::uint64_t q[7] = {
        12297829382473034411u, 3074457345618258603u, 614891469123651721u, 102481911520608620u,
        14640273074372660u,    1830034134296583u,    203337126032954u};
    const int shift = 127 - 71 - y.e; // |y| 2^71 = m >> shift, shift >= 64
    const std::uint64_t ym = shift >= 128 ? 0 : static_cast<std::uint64_t>(y.m >> shift);
    std::uint64_t acc = q[6];
    for (int i = 5; i >= 0; --i) {
        const auto step = static_cast<std::uint64_t>((static_cast<u128>(acc) * ym) >> 71);
        acc = y.neg ? q[i] - step : q[i] + step;
    }
    // y^2 q: (ym^2, units of 2^-142) * (acc, 2^-66) in units of 2^-126, a shift of 82.
    const u128 square = static_cast<u128>(ym) * ym;
    const u128 high = static_cast<u128>(static_cast<std::uint64_t>(square >> 64)) * acc;
    const u128 low = static_cast<u128>(static_cast<std::uint64_t>(square)) * acc;
    const u128 squared = (high + (low >> 64)) >> 18;
    const int halfShift = 2 - y.e; // |y| / 2 in units of 2^-126
    const u128 half = halfShift >= 128 ? 0 : y.m >> halfShift;
    const u128 unit = static_cast<u128>(1) << 126;
    const u128 sum = (y.neg ? unit - half : unit + half) + squared;
    return normalizedWide(sum, 1, false);
}

// ln(1 + r) for |r| <= 2^-7.
Wide log1pSmall(Wide r, bool quick)
{
    return r * polynomial(tables::log1pSeries, quick ? 11 : 19, r);
}

// log2 of m * 2^e for m in [1, 2) given with up to 128 bits (m.e == 0).
Wide log2Of(Wide m, int e, bool quick)
{
    const auto i = static_cast<int>((m.m >> 120) & 127);
    const std::uint32_t c = tables::reciprocal[i];
    const Wide factor = normalizedWide(c, 127 - 16, false); // c * 2^-16
    const Wide r = m * factor - one;
    const Wide part = log1pSmall(r, quick) * tables::log2OfE;
    return (wideOf(e + tables::whole[i]) + tables::log2Part[i]) + part;
}

} // namespace

unsigned long long doubtfulRoundings()
{
    return doubtful.load(std::memory_order_relaxed);
}

E twoToXMinus1(E x)
{
    if (x.isNaN())
        return E::quiet(x);
    if (x.isZero())
        return x;
    if (x.isInfinite())
        return x.negative() ? E(-1) : x;
    if (x > E(1) || x < E(-1))
        return E::indefinite();
    // x = j/64 + g, |g| <= 1/128 (exact), and 2^x - 1 = (2^(j/64) - 1) + 2^(j/64) (2^g - 1).
    std::uint64_t mx;
    int ex;
    x.normalized(mx, ex);
    std::int64_t j = 0;
    Wide g = toWide(x);
    if (ex >= -7) { // |x| >= 1/128: j = x * 64 rounded (half up), 57 <= shift <= 64
        const int shift = 57 - ex;
        const auto whole = static_cast<std::int64_t>(
            (static_cast<u128>(mx) + (static_cast<u128>(1) << (shift - 1))) >> shift);
        j = x.negative() ? -whole : whole;
        g = g - normalizedWide(static_cast<u128>(whole), 127 - 6, x.negative()); // exact
    }
    const Wide y = g * tables::ln2;
    const auto k = static_cast<std::size_t>(j + 64);
    // First e^y - 1 = y (1 + y/2 + y^2 q(y)) with q's terms to y^6 in 64-bit fixed point:
    // within 2^-78 (|y| <= ln2/128); where that lies too near a midpoint, in full.
    bool unsure = false;
    const Wide quick =
        tables::powerOfTwoMinus1[k] + tables::powerOfTwo[k] * (y * quickExpm1Factor(y));
    const E r = toExtended(quick, unsure, std::uint64_t{1} << 54);
    if (!unsure)
        return r;
    const Wide m = y * polynomial(tables::expm1Series, 14, y); // e^y - 1
    return rounded(tables::powerOfTwoMinus1[k] + tables::powerOfTwo[k] * m);
}

E yLog2X(E y, E x)
{
    if (x.isNaN() || y.isNaN())
        return E::propagate(y, x);
    const bool yNegative = y.negative();
    if (x.negative() && !x.isZero())
        return E::indefinite();
    if (x.isZero())
        return y.isZero() ? E::indefinite() : E::infinity(!yNegative);
    if (x.isInfinite())
        return y.isZero() ? E::indefinite() : E::infinity(yNegative);
    std::uint64_t mx;
    int ex;
    x.normalized(mx, ex);
    if (mx == topBit) { // a power of two: log2 x = ex exactly
        if (y.isInfinite() && ex == 0)
            return E::indefinite();
        return y * E(ex);
    }
    const bool logNegative = ex < 0;
    if (y.isInfinite())
        return E::infinity(yNegative != logNegative);
    if (y.isZero())
        return E::zero(yNegative != logNegative);
    const Wide m = Wide::raw(static_cast<u128>(mx) << 64, 0, false);
    return decided([&](bool quick) { return toWide(y) * log2Of(m, ex, quick); });
}

E yLog2XPlus1(E y, E x)
{
    if (x.isNaN() || y.isNaN())
        return E::propagate(y, x);
    if (x.isZero()) {
        if (y.isInfinite())
            return E::indefinite();
        return E::zero(x.negative() != y.negative());
    }
    if (x.isInfinite() || !(x > E(-1)))
        return E::indefinite();
    if (y.isInfinite())
        return E::infinity(y.negative() != x.negative());
    if (y.isZero())
        return E::zero(x.negative() != y.negative());
    const Wide w = toWide(x);
    return decided([&](bool quick) {
        if (w.e < -7)
            return toWide(y) * (log1pSmall(w, quick) * tables::log2OfE);
        const Wide u = one + w; // exact: x has 64 bits from 2^-7 down
        return toWide(y) * log2Of(Wide::raw(u.m, 0, false), u.e, quick);
    });
}

E arcTangent(E y, E x)
{
    if (x.isNaN() || y.isNaN())
        return E::propagate(y, x);
    const bool yNegative = y.negative();
    const bool xNegative = x.negative();
    Wide angle;
    if (y.isZero()) {
        if (!xNegative)
            return y;
        angle = tables::pi;
    } else if (x.isZero() || (y.isInfinite() && !x.isInfinite())) {
        angle = tables::halfPi;
    } else if (y.isInfinite()) { // and x infinite
        angle = xNegative ? tables::pi -
                                tables::halfPi * Wide::raw(static_cast<u128>(1) << 127, -1, false)
                          : tables::halfPi * Wide::raw(static_cast<u128>(1) << 127, -1, false);
    } else if (x.isInfinite()) {
        if (!xNegative)
            return E::zero(yNegative);
        angle = tables::pi;
    } else {
        Wide a = toWide(y), b = toWide(x);
        a.neg = false;
        b.neg = false;
        const bool swapped = a.e > b.e || (a.e == b.e && a.m > b.m);
        if (swapped) {
            const Wide t = a;
            a = b;
            b = t;
        }
        // atan(a/b) = atan(j/64) + atan(t), t = (a - b j/64) / (b + a j/64), |t| <= 1/128.
        const Wide q = a / b;
        std::int64_t j = q.e < -8 ? 0 : nearestWhole(q * wideOf(64));
        if (j > 64)
            j = 64;
        Wide t = q;
        if (j != 0) {
            const Wide c = normalizedWide(static_cast<u128>(j), 127 - 6, false); // j/64
            t = (a - b * c) / (b + a * c);
        }
        return decided([&](bool quick) {
            Wide a =
                tables::arcTangent[j] + t * polynomial(tables::atanSeries, quick ? 7 : 10, t * t);
            if (swapped)
                a = tables::halfPi - a;
            if (xNegative)
                a = tables::pi - a;
            a.neg = yNegative;
            return a;
        });
    }
    angle.neg = yNegative;
    return rounded(angle);
}

namespace {

// x reduced by the x87's pi: x = k pi66/2 + r with |r| <= pi66/4, for 0 <= x < 2^63.
// pi66/2 = P * 2^-65; r is exact.
void reduced(E x, std::int64_t& k, Wide& r)
{
    std::uint64_t m;
    int e;
    x.normalized(m, e);
    if (e < -1) { // x < 1/2
        k = 0;
        r = toWide(x);
        return;
    }
    constexpr u128 p = (static_cast<u128>(0x3) << 64) | 0x243F6A8885A308D3u;
    // x = X * 2^-65, X = m * 2^(e + 2); e + 2 <= 64.
    const u128 whole = static_cast<u128>(m) << (e + 2);
    k = nearestWhole(toWide(x) * tables::twoOverPi66);
    auto rest = static_cast<__int128>(whole - static_cast<u128>(k) * p);
    const auto half = static_cast<__int128>(p >> 1);
    if (rest > half) {
        ++k;
        rest -= static_cast<__int128>(p);
    } else if (rest < -half) {
        --k;
        rest += static_cast<__int128>(p);
    }
    const bool neg = rest < 0;
    const u128 magnitude = neg ? static_cast<u128>(-rest) : static_cast<u128>(rest);
    r = normalizedWide(magnitude, 127 - 65, neg);
}

Wide sinOf(Wide r, bool quick)
{
    return r * polynomial(tables::sinSeries, quick ? 12 : 17, r * r);
}
Wide cosOf(Wide r, bool quick)
{
    return polynomial(tables::cosSeries, quick ? 13 : 17, r * r);
}

bool unreduced(E x)
{
    // 2^63 and beyond, infinities, NaNs.
    return !x.isFinite() || x.biasedExponent() >= exponentBias + 63;
}

E unreducedResult(E x)
{
    if (x.isNaN())
        return E::quiet(x);
    if (x.isInfinite())
        return E::indefinite();
    return x;
}

} // namespace

E sine(E x)
{
    if (unreduced(x))
        return unreducedResult(x);
    if (x.isZero())
        return x;
    std::int64_t k;
    Wide r;
    reduced(x.negative() ? -x : x, k, r);
    return decided([&](bool quick) {
        Wide s = (k & 1) == 0 ? sinOf(r, quick) : cosOf(r, quick);
        if ((k & 2) != 0)
            s = negated(s);
        return x.negative() ? negated(s) : s;
    });
}

E cosine(E x)
{
    if (unreduced(x))
        return unreducedResult(x);
    if (x.isZero())
        return E(1);
    std::int64_t k;
    Wide r;
    reduced(x.negative() ? -x : x, k, r);
    return decided([&](bool quick) {
        const Wide c = (k & 1) == 0 ? cosOf(r, quick) : sinOf(r, quick);
        return ((k + 1) & 2) != 0 ? negated(c) : c;
    });
}

E tangent(E x)
{
    if (unreduced(x))
        return unreducedResult(x);
    if (x.isZero())
        return x;
    std::int64_t k;
    Wide r;
    reduced(x.negative() ? -x : x, k, r);
    return decided([&](bool quick) {
        const Wide s = sinOf(r, quick), c = cosOf(r, quick);
        const Wide t = (k & 1) == 0 ? s / c : negated(c / s);
        return x.negative() ? negated(t) : t;
    });
}

} // namespace flowkit::soft
