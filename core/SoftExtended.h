// The x87's 80-bit extended format and its exact operations, in software: + - * / and the
// square root rounded to nearest even at 64-bit precision, gradual underflow, infinities
// and NaNs as the x87 makes them with every exception masked, and the conversions to and
// from 64-bit reals and integers. Integers only, so every processor and compiler gives the
// same bits. Everything here is constexpr, so tables of constants can be built with it.
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

namespace flowkit {

namespace soft {

using u128 = unsigned __int128;

constexpr int exponentBias = 16383;
constexpr std::uint16_t maxExponent = 0x7FFF;
constexpr std::uint64_t topBit = std::uint64_t{1} << 63;
constexpr std::uint64_t quietBit = std::uint64_t{1} << 62;

constexpr int leadingZeros128(u128 x)
{
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? std::countl_zero(high)
                     : 64 + std::countl_zero(static_cast<std::uint64_t>(x));
}

// x >> n with every bit shifted out ORed into the lowest bit that stays.
constexpr u128 shiftRightJamming(u128 x, int n)
{
    if (n <= 0)
        return x;
    if (n >= 128)
        return x != 0 ? 1 : 0;
    return (x >> n) | ((x << (128 - n)) != 0 ? 1 : 0);
}

} // namespace soft

class SoftExtended
{
public:
    std::uint64_t significand = 0; // with the explicit leading bit
    std::uint16_t signAndExponent = 0;

    constexpr SoftExtended() = default;
    constexpr SoftExtended(double d) : SoftExtended(fromDouble(d)) {}
    SoftExtended(long double) = delete; // not through a 64-bit real by mistake
    template <typename T>
    requires std::is_integral_v<T>
    constexpr SoftExtended(T v)
        : SoftExtended(std::is_unsigned_v<T> && sizeof(T) == 8
                           ? fromUint64(static_cast<std::uint64_t>(v))
                           : fromInt64(static_cast<std::int64_t>(v)))
    {
    }

    static constexpr SoftExtended fromBits(std::uint64_t significand, std::uint16_t signAndExponent)
    {
        SoftExtended r;
        r.significand = significand;
        r.signAndExponent = signAndExponent;
        return r;
    }

    constexpr bool negative() const { return (signAndExponent & 0x8000) != 0; }
    constexpr int biasedExponent() const { return signAndExponent & soft::maxExponent; }
    constexpr bool isNaN() const
    {
        return biasedExponent() == soft::maxExponent && (significand << 1) != 0;
    }
    constexpr bool isInfinite() const
    {
        return biasedExponent() == soft::maxExponent && (significand << 1) == 0;
    }
    constexpr bool isFinite() const { return biasedExponent() != soft::maxExponent; }
    // Finite, not zero and not subnormal: the usual case, which takes the short paths.
    constexpr bool isNormal() const
    {
        return static_cast<unsigned>(biasedExponent() - 1) < soft::maxExponent - 1u;
    }
    constexpr bool isZero() const
    {
        return significand == 0 && biasedExponent() != soft::maxExponent;
    }

    static constexpr SoftExtended infinity(bool negative)
    {
        return fromBits(soft::topBit, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | 0x7FFF));
    }
    // The x87's "real indefinite", the NaN of every invalid operation.
    static constexpr SoftExtended indefinite()
    {
        return fromBits(soft::topBit | soft::quietBit, 0xFFFF);
    }
    static constexpr SoftExtended zero(bool negative) { return fromBits(0, negative ? 0x8000 : 0); }

    // Rounds (-1)^negative * m * 2^(e - 127) to nearest even at 64 bits, where m has its
    // leading bit at bit 127 (or is 0) and every bit below the last significant one that
    // was lost is ORed into bit 0. Gradual underflow, overflow to infinity.
    static constexpr SoftExtended round(bool negative, int e, soft::u128 m)
    {
        const int normal = e + soft::exponentBias;
        if (m != 0 && normal > 0 && normal < soft::maxExponent - 1) { // stays finite and normal
            auto high = static_cast<std::uint64_t>(m >> 64);
            const auto low = static_cast<std::uint64_t>(m);
            int biased = normal;
            if (low > soft::topBit || (low == soft::topBit && (high & 1) != 0)) {
                if (++high == 0) {
                    high = soft::topBit;
                    ++biased;
                }
            }
            return fromBits(high, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased));
        }
        return roundAny(negative, e, m);
    }
    [[gnu::noinline]] static constexpr SoftExtended roundAny(bool negative, int e, soft::u128 m)
    {
        const std::uint16_t sign = negative ? 0x8000 : 0;
        if (m == 0)
            return zero(negative);
        int biased = e + soft::exponentBias;
        if (biased <= 0) {
            m = soft::shiftRightJamming(m, 1 - biased);
            biased = 0;
        }
        auto high = static_cast<std::uint64_t>(m >> 64);
        const auto low = static_cast<std::uint64_t>(m);
        if (low > soft::topBit || (low == soft::topBit && (high & 1) != 0)) {
            ++high;
            if (high == 0) { // carried out of the significand
                high = soft::topBit;
                ++biased;
            } else if (biased == 0 && high == soft::topBit) {
                biased = 1; // rounded up to the smallest normal number
            }
        }
        if (biased >= soft::maxExponent)
            return infinity(negative);
        return fromBits(high, static_cast<std::uint16_t>(sign | biased));
    }

    // The value as m * 2^(e - 63) with m the significand shifted so that its leading bit is
    // bit 63 (0 stays 0); for finite values.
    constexpr void normalized(std::uint64_t& m, int& e) const
    {
        m = significand;
        e = biasedExponent() - soft::exponentBias;
        if (biasedExponent() == 0) {
            e = 1 - soft::exponentBias;
            if (m != 0) {
                const int shift = std::countl_zero(m);
                m <<= shift;
                e -= shift;
            }
        } else if ((m & soft::topBit) == 0 && m != 0) { // unnormal: not made by arithmetic
            const int shift = std::countl_zero(m);
            m <<= shift;
            e -= shift;
        }
    }

    // The NaN an operation with a NaN operand gives, quiet: of two, the quiet one, or where
    // both are quiet or both signalling the one with the larger significand.
    static constexpr SoftExtended propagate(SoftExtended a, SoftExtended b)
    {
        if (a.isNaN() && b.isNaN()) {
            const bool qa = (a.significand & soft::quietBit) != 0;
            const bool qb = (b.significand & soft::quietBit) != 0;
            if (qa != qb)
                return quiet(qa ? a : b);
            if (a.significand != b.significand)
                return quiet(a.significand > b.significand ? a : b);
            return quiet(a.negative() ? b : a);
        }
        return quiet(a.isNaN() ? a : b);
    }
    static constexpr SoftExtended quiet(SoftExtended a)
    {
        return fromBits(a.significand | soft::quietBit, a.signAndExponent);
    }

    static constexpr SoftExtended fromDouble(double d)
    {
        const auto bits = __builtin_bit_cast(std::uint64_t, d);
        const bool negative = (bits >> 63) != 0;
        const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
        std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        const std::uint16_t sign = negative ? 0x8000 : 0;
        if (exponent == 0x7FF) {
            if (fraction == 0)
                return infinity(negative);
            return fromBits(soft::topBit | (fraction << 11),
                            static_cast<std::uint16_t>(sign | 0x7FFF));
        }
        if (exponent == 0) {
            if (fraction == 0)
                return zero(negative);
            const int shift = std::countl_zero(fraction);
            return fromBits(
                fraction << shift,
                static_cast<std::uint16_t>(sign | (1 - 1023 + soft::exponentBias + 11 - shift)));
        }
        return fromBits(soft::topBit | (fraction << 11),
                        static_cast<std::uint16_t>(sign | (exponent - 1023 + soft::exponentBias)));
    }

    static constexpr SoftExtended fromInt64(std::int64_t v)
    {
        const bool negative = v < 0;
        return magnitude(negative, negative ? 0 - static_cast<std::uint64_t>(v)
                                            : static_cast<std::uint64_t>(v));
    }
    static constexpr SoftExtended fromUint64(std::uint64_t v) { return magnitude(false, v); }
    static constexpr SoftExtended magnitude(bool negative, std::uint64_t m)
    {
        if (m == 0)
            return zero(false);
        const int shift = std::countl_zero(m);
        return fromBits(m << shift, static_cast<std::uint16_t>((negative ? 0x8000 : 0) |
                                                               (63 - shift + soft::exponentBias)));
    }

    // Rounded to nearest even at 53 bits, with the 64-bit real's gradual underflow.
    constexpr double toDouble() const
    {
        const std::uint64_t sign = negative() ? std::uint64_t{1} << 63 : 0;
        const int normal = biasedExponent() - soft::exponentBias + 1023;
        if (normal >= 1 && normal < 0x7FF) {
            std::uint64_t kept = significand >> 11;
            const std::uint64_t rest = significand & 0x7FF;
            if (rest > 0x400 || (rest == 0x400 && (kept & 1) != 0))
                ++kept;
            // The leading bit at bit 52 adds one to the exponent field, as a carry does.
            const std::uint64_t bits = (static_cast<std::uint64_t>(normal - 1) << 52) + kept;
            return __builtin_bit_cast(
                double, sign | (bits >= 0x7FF0000000000000 ? 0x7FF0000000000000 : bits));
        }
        return toDoubleAny();
    }
    [[gnu::noinline]] constexpr double toDoubleAny() const
    {
        const std::uint64_t sign = negative() ? std::uint64_t{1} << 63 : 0;
        if (biasedExponent() == soft::maxExponent) {
            if (isInfinite())
                return __builtin_bit_cast(double, sign | 0x7FF0000000000000);
            return __builtin_bit_cast(double,
                                      sign | 0x7FF8000000000000 | ((significand << 1) >> 12));
        }
        std::uint64_t m;
        int e;
        normalized(m, e);
        if (m == 0)
            return __builtin_bit_cast(double, sign);
        int biased = e + 1023;
        if (biased >= 0x7FF)
            return __builtin_bit_cast(double, sign | 0x7FF0000000000000);
        int drop = 11; // bits of the 64 below the 53 kept
        if (biased <= 0) {
            drop += 1 - biased;
            biased = 0;
        }
        std::uint64_t kept;
        bool above, half;
        if (drop >= 64) {
            kept = 0;
            half = drop == 64 && m == soft::topBit;
            above = drop == 64 ? m > soft::topBit : false;
            if (drop > 64) {
                half = false;
                above = false;
            }
        } else {
            kept = m >> drop;
            const std::uint64_t rest = m & ((std::uint64_t{1} << drop) - 1);
            const std::uint64_t halfway = std::uint64_t{1} << (drop - 1);
            above = rest > halfway;
            half = rest == halfway;
        }
        if (above || (half && (kept & 1) != 0))
            ++kept;
        // kept holds the leading bit at bit 52 for normal numbers; a carry past it moves
        // the exponent up, which adding the fields does by itself.
        std::uint64_t bits;
        if (biased == 0)
            bits = kept; // subnormal, or the smallest normal after rounding up
        else
            bits = (static_cast<std::uint64_t>(biased - 1) << 52) + kept;
        if (bits >= 0x7FF0000000000000)
            bits = 0x7FF0000000000000;
        return __builtin_bit_cast(double, sign | bits);
    }

    explicit constexpr operator double() const { return toDouble(); }

    // The x87's integer store in the rounding to nearest: outside the 64-bit range, and for
    // NaNs and infinities, the "integer indefinite" 0x8000000000000000.
    constexpr std::int64_t toInt64Rounded() const { return roundedInteger().toInt64Whole(); }
    // The C++ conversions to integers: toward zero.
    template <typename T>
    requires std::is_integral_v<T>
    explicit constexpr operator T() const
    {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) == 8) {
            constexpr SoftExtended twoTo63 = fromBits(soft::topBit, soft::exponentBias + 63);
            if (*this >= twoTo63)
                return static_cast<T>((*this - twoTo63).truncated().toInt64Whole()) + (T{1} << 63);
        }
        return static_cast<T>(truncated().toInt64Whole());
    }

    // Whole values: FRNDINT (nearest even) and toward zero.
    constexpr SoftExtended roundedInteger() const { return whole(false); }
    constexpr SoftExtended truncated() const { return whole(true); }

    // Shown as the nearest 64-bit real, in test messages and the like.
    template <typename Stream>
    requires requires { typename Stream::char_type; }
    friend auto operator<<(Stream& out, SoftExtended x) -> decltype(out << 1.0)
    {
        return out << x.toDouble();
    }

    friend constexpr SoftExtended operator-(SoftExtended a)
    {
        return fromBits(a.significand, static_cast<std::uint16_t>(a.signAndExponent ^ 0x8000));
    }
    friend constexpr SoftExtended operator+(SoftExtended a) { return a; }

    friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b)
    {
        return add(a, b, false);
    }
    friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b)
    {
        return add(a, b, true);
    }
    friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b)
    {
        const bool negative = a.negative() != b.negative();
        if (a.isNormal() && b.isNormal()) {
            soft::u128 p = static_cast<soft::u128>(a.significand) * b.significand;
            int e = a.biasedExponent() + b.biasedExponent() - 2 * soft::exponentBias + 1;
            if ((p >> 127) == 0) {
                p <<= 1;
                --e;
            }
            return round(negative, e, p);
        }
        return multiplyAny(a, b);
    }
    [[gnu::noinline]] static constexpr SoftExtended multiplyAny(SoftExtended a, SoftExtended b)
    {
        const bool negative = a.negative() != b.negative();
        if (a.isNaN() || b.isNaN())
            return propagate(a, b);
        if (a.isInfinite() || b.isInfinite()) {
            if (a.isZero() || b.isZero())
                return indefinite();
            return infinity(negative);
        }
        std::uint64_t ma, mb;
        int ea, eb;
        a.normalized(ma, ea);
        b.normalized(mb, eb);
        if (ma == 0 || mb == 0)
            return zero(negative);
        soft::u128 p = static_cast<soft::u128>(ma) * mb; // value p * 2^(ea + eb - 126)
        int e = ea + eb + 1;
        if ((p >> 127) == 0) {
            p <<= 1;
            --e;
        }
        return round(negative, e, p);
    }
    friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b)
    {
        const bool negative = a.negative() != b.negative();
        if (a.isNaN() || b.isNaN())
            return propagate(a, b);
        if (a.isInfinite())
            return b.isInfinite() ? indefinite() : infinity(negative);
        if (b.isInfinite())
            return zero(negative);
        std::uint64_t ma, mb;
        int ea, eb;
        a.normalized(ma, ea);
        b.normalized(mb, eb);
        if (mb == 0)
            return ma == 0 ? indefinite() : infinity(negative);
        if (ma == 0)
            return zero(negative);
        int e = ea - eb;
        soft::u128 n;
        if (ma >= mb) {
            n = static_cast<soft::u128>(ma) << 63;
        } else {
            n = static_cast<soft::u128>(ma) << 64;
            --e;
        }
        const auto q = static_cast<std::uint64_t>(n / mb); // leading bit at bit 63
        const auto r = static_cast<std::uint64_t>(n % mb);
        std::uint64_t low = 0;
        if (r != 0) {
            const soft::u128 twice = static_cast<soft::u128>(r) << 1;
            low = twice > mb ? (soft::topBit | 1) : twice == mb ? soft::topBit : 1;
        }
        return round(negative, e, (static_cast<soft::u128>(q) << 64) | low);
    }

    friend constexpr SoftExtended sqrt(SoftExtended a)
    {
        if (a.isNaN())
            return quiet(a);
        if (a.isZero())
            return a;
        if (a.negative())
            return indefinite();
        if (a.isInfinite())
            return a;
        std::uint64_t m;
        int e;
        a.normalized(m, e);
        // sqrt(m * 2^(e - 63)): make the exponent even and the radicand 127 or 128 bits.
        soft::u128 n;
        int half;
        if ((e & 1) == 0) {
            n = static_cast<soft::u128>(m) << 63; // m * 2^(e-63) = n * 2^(e - 126)
            half = (e - 126) / 2;
        } else {
            n = static_cast<soft::u128>(m) << 64;
            half = (e - 127) / 2;
        }
        const std::uint64_t root = squareRootOf(n);
        const soft::u128 rest = n - static_cast<soft::u128>(root) * root;
        std::uint64_t low = 0;
        if (rest != 0)
            low = rest > root ? (soft::topBit | 1) : 1;
        // root * 2^half with root's leading bit at bit 63 (n >= 2^126).
        return round(false, half + 63, (static_cast<soft::u128>(root) << 64) | low);
    }

    friend constexpr bool operator==(SoftExtended a, SoftExtended b)
    {
        return !a.isNaN() && !b.isNaN() && a.key() == b.key();
    }
    friend constexpr bool operator<(SoftExtended a, SoftExtended b)
    {
        return !a.isNaN() && !b.isNaN() && a.key() < b.key();
    }
    friend constexpr bool operator>(SoftExtended a, SoftExtended b) { return b < a; }
    friend constexpr bool operator<=(SoftExtended a, SoftExtended b) { return a < b || a == b; }
    friend constexpr bool operator>=(SoftExtended a, SoftExtended b) { return b < a || a == b; }

    constexpr SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
    constexpr SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
    constexpr SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
    constexpr SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

    // x * 2^n, rounded where it leaves the normal range (FSCALE with a whole n).
    constexpr SoftExtended scaled(std::int64_t n) const
    {
        if (!isFinite() || isZero())
            return isNaN() ? quiet(*this) : *this;
        std::uint64_t m;
        int e;
        normalized(m, e);
        if (n > 40000)
            n = 40000;
        if (n < -40000)
            n = -40000;
        return round(negative(), e + static_cast<int>(n), static_cast<soft::u128>(m) << 64);
    }

private:
    // The values in order, without NaNs: the bits beside the sign already are (the
    // arithmetic makes no unnormals), the sign makes the order of negative ones the
    // reverse; both zeros give 0.
    constexpr __int128 key() const
    {
        const auto k =
            static_cast<__int128>((static_cast<soft::u128>(biasedExponent()) << 64) | significand);
        return negative() ? -k : k;
    }

    static constexpr std::uint64_t squareRootOf(soft::u128 n)
    {
        // The whole square root of n (2^126 <= n < 2^128) by Newton's method from above.
        std::uint64_t x = ~std::uint64_t{0};
        for (;;) {
            const auto y = static_cast<std::uint64_t>((x + static_cast<soft::u128>(n / x)) >> 1);
            if (y >= x)
                break;
            x = y;
        }
        while (static_cast<soft::u128>(x) * x > n)
            --x;
        while (static_cast<soft::u128>(x + 1) * (x + 1) <= n && x != ~std::uint64_t{0})
            ++x;
        return x;
    }

    constexpr std::int64_t toInt64Whole() const
    {
        constexpr auto indefiniteInteger = static_cast<std::int64_t>(std::uint64_t{1} << 63);
        if (!isFinite())
            return indefiniteInteger;
        std::uint64_t m;
        int e;
        normalized(m, e);
        if (m == 0)
            return 0;
        if (e >= 63) // -2^63 itself included: it has the same bits
            return indefiniteInteger;
        if (e < 0)
            return 0;
        const std::uint64_t v = m >> (63 - e);
        return negative() ? static_cast<std::int64_t>(0 - v) : static_cast<std::int64_t>(v);
    }

    constexpr SoftExtended whole(bool towardZero) const
    {
        const int e = biasedExponent() - soft::exponentBias;
        if (e >= 0 && e < 63 && isNormal()) { // 1 <= |x| < 2^63: the usual case
            const int drop = 63 - e;
            std::uint64_t kept = significand >> drop;
            if (!towardZero) {
                const std::uint64_t rest = significand & ((std::uint64_t{1} << drop) - 1);
                const std::uint64_t halfway = std::uint64_t{1} << (drop - 1);
                if (rest > halfway || (rest == halfway && (kept & 1) != 0))
                    ++kept;
            }
            const int shift = std::countl_zero(kept);
            return fromBits(kept << shift,
                            static_cast<std::uint16_t>((negative() ? 0x8000 : 0) |
                                                       (63 - shift + soft::exponentBias)));
        }
        return wholeAny(towardZero);
    }
    [[gnu::noinline]] constexpr SoftExtended wholeAny(bool towardZero) const
    {
        if (!isFinite())
            return isNaN() ? quiet(*this) : *this;
        std::uint64_t m;
        int e;
        normalized(m, e);
        if (m == 0 || e >= 63)
            return *this;
        if (e < 0) {
            // |x| < 1: 0, or 1 where nearest rounding goes up (above one half).
            const bool up = !towardZero && e == -1 && m > soft::topBit;
            return up ? fromBits(soft::topBit, static_cast<std::uint16_t>(
                                                   (negative() ? 0x8000 : 0) | soft::exponentBias))
                      : zero(negative());
        }
        const int drop = 63 - e;
        std::uint64_t kept = m >> drop;
        if (!towardZero) {
            const std::uint64_t rest = m & ((std::uint64_t{1} << drop) - 1);
            const std::uint64_t halfway = std::uint64_t{1} << (drop - 1);
            if (rest > halfway || (rest == halfway && (kept & 1) != 0))
                ++kept;
        }
        if (kept == 0)
            return zero(negative());
        const int shift = std::countl_zero(kept);
        return fromBits(kept << shift,
                        static_cast<std::uint16_t>((negative() ? 0x8000 : 0) |
                                                   (63 - shift + soft::exponentBias)));
    }

    static constexpr SoftExtended add(SoftExtended a, SoftExtended b, bool subtract)
    {
        const bool na = a.negative();
        const bool nb = b.negative() != subtract;
        if (a.isNormal() && b.isNormal())
            return addMagnitudes(na, a.biasedExponent() - soft::exponentBias, a.significand, nb,
                                 b.biasedExponent() - soft::exponentBias, b.significand);
        return addAny(a, b, subtract);
    }
    [[gnu::noinline]] static constexpr SoftExtended addAny(SoftExtended a, SoftExtended b,
                                                           bool subtract)
    {
        const bool na = a.negative();
        const bool nb = b.negative() != subtract;
        if (a.isNaN() || b.isNaN())
            return propagate(a, b);
        if (a.isInfinite() || b.isInfinite()) {
            if (a.isInfinite() && b.isInfinite() && na != nb)
                return indefinite();
            return a.isInfinite() ? infinity(na) : infinity(nb);
        }
        std::uint64_t ma, mb;
        int ea, eb;
        a.normalized(ma, ea);
        b.normalized(mb, eb);
        if (ma == 0 && mb == 0)
            return zero(na && nb);
        if (ma == 0)
            return round(nb, eb, static_cast<soft::u128>(mb) << 64);
        if (mb == 0)
            return round(na, ea, static_cast<soft::u128>(ma) << 64);
        return addMagnitudes(na, ea, ma, nb, eb, mb);
    }

    // (-1)^na ma 2^(ea - 63) + (-1)^nb mb 2^(eb - 63), both significands not 0.
    static constexpr SoftExtended addMagnitudes(bool na, int ea, std::uint64_t ma, bool nb, int eb,
                                                std::uint64_t mb)
    {
        // Both as 128-bit values with the leading bit at bit 126 (one bit of headroom).
        soft::u128 xa = static_cast<soft::u128>(ma) << 63;
        soft::u128 xb = static_cast<soft::u128>(mb) << 63;
        bool negative = na;
        int e = ea;
        if (ea >= eb) {
            xb = soft::shiftRightJamming(xb, ea - eb);
        } else {
            xa = soft::shiftRightJamming(xa, eb - ea);
            e = eb;
        }
        soft::u128 sum;
        if (na == nb) {
            sum = xa + xb;
        } else if (xa >= xb) {
            sum = xa - xb;
        } else {
            sum = xb - xa;
            negative = nb;
        }
        if (sum == 0)
            return zero(false);
        // Leading bit to bit 127; the value is sum * 2^(e - 126).
        const int shift = soft::leadingZeros128(sum);
        sum <<= shift;
        return round(negative, e + 1 - shift, sum);
    }
};

} // namespace flowkit
