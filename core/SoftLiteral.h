// The text of a number literal read as the extended number nearest to it (ties to even),
// decimal or hexadecimal, at compile time: what the compiler does for `1.5L` where long
// double is the x87's type.
#pragma once

#include "core/SoftExtended.h"

#include <array>
#include <cstdint>

namespace flowkit::soft {

// A whole number of up to 17280 bits, little-endian 64-bit limbs.
class LiteralNumber
{
public:
    constexpr bool isZero() const { return used_ == 0; }
    constexpr void multiplyAdd(std::uint64_t factor, std::uint64_t addend)
    {
        u128 carry = addend;
        for (int i = 0; i < used_; ++i) {
            std::uint64_t& limb = limbs_[static_cast<std::size_t>(i)];
            const u128 v = static_cast<u128>(limb) * factor + carry;
            limb = static_cast<std::uint64_t>(v);
            carry = v >> 64;
        }
        if (carry != 0 && used_ < size)
            limbs_[static_cast<std::size_t>(used_++)] = static_cast<std::uint64_t>(carry);
    }
    // Divides by a divisor below 2^64; true when the remainder is not 0.
    constexpr bool divide(std::uint64_t divisor)
    {
        u128 rest = 0;
        for (int i = used_ - 1; i >= 0; --i) {
            const u128 v = (rest << 64) | limbs_[static_cast<std::size_t>(i)];
            limbs_[static_cast<std::size_t>(i)] = static_cast<std::uint64_t>(v / divisor);
            rest = v % divisor;
        }
        trim();
        return rest != 0;
    }
    constexpr void shiftLeft(int bits)
    {
        const int limbs = bits / 64, rest = bits % 64;
        int top = used_ + limbs + 1;
        if (top > size)
            top = size;
        for (int i = top - 1; i >= 0; --i) {
            const int from = i - limbs;
            const std::uint64_t high =
                from >= 0 && from < used_ ? limbs_[static_cast<std::size_t>(from)] : 0;
            const std::uint64_t low =
                from >= 1 && from - 1 < used_ ? limbs_[static_cast<std::size_t>(from - 1)] : 0;
            limbs_[static_cast<std::size_t>(i)] =
                rest == 0 ? high : (high << rest) | (low >> (64 - rest));
        }
        used_ = top;
        trim();
    }
    constexpr int bitLength() const
    {
        if (used_ == 0)
            return 0;
        return used_ * 64 - std::countl_zero(limbs_[static_cast<std::size_t>(used_ - 1)]);
    }
    constexpr bool bit(int i) const
    {
        return i >= 0 && ((limbs_[static_cast<std::size_t>(i / 64)] >> (i % 64)) & 1) != 0;
    }
    // Bits [from, from + 128) as a number, with any bit below `from` ORed into bit 0.
    constexpr u128 top128(int from, bool sticky) const
    {
        u128 r = 0;
        for (int i = 127; i >= 0; --i)
            r = (r << 1) | (bit(from + i) ? 1 : 0);
        for (int i = 0; i < from / 64 && !sticky; ++i)
            sticky = limbs_[static_cast<std::size_t>(i)] != 0;
        for (int i = from / 64 * 64; i < from && !sticky; ++i)
            sticky = bit(i);
        return r | (sticky ? 1 : 0);
    }

    static constexpr int size = 270; // 10^-4951 scaled to 130 bits, with room

private:
    constexpr void trim()
    {
        while (used_ > 0 && limbs_[static_cast<std::size_t>(used_ - 1)] == 0)
            --used_;
    }

    std::array<std::uint64_t, size> limbs_{};
    int used_ = 0;
};

constexpr int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The number n * 2^binary, exact, rounded once; `sticky` for bits lost below n.
constexpr SoftExtended roundedLiteral(const LiteralNumber& n, int binary, bool sticky)
{
    const int length = n.bitLength();
    if (length == 0)
        return SoftExtended::zero(false);
    const int from = length - 128;
    const u128 m =
        from >= 0 ? n.top128(from, sticky) : (n.top128(0, false) << -from) | (sticky ? 1 : 0);
    return SoftExtended::round(false, length - 1 + binary, m);
}

consteval SoftExtended readLiteral(const char* text)
{
    constexpr std::uint64_t tenTo19 = 10000000000000000000u;
    LiteralNumber n;
    const char* p = text;
    const bool hex = p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
    const std::uint32_t base = hex ? 16 : 10;
    if (hex)
        p += 2;
    int scale = 0; // digits after the point
    bool point = false;
    for (; *p != 0; ++p) {
        if (*p == '\'')
            continue;
        if (*p == '.') {
            point = true;
            continue;
        }
        const int d = digitValue(*p);
        if (d < 0 || (!hex && d >= 10))
            break;
        n.multiplyAdd(base, static_cast<std::uint64_t>(d));
        if (point)
            ++scale;
    }
    int exponent = 0;
    if (*p == 'e' || *p == 'E' || *p == 'p' || *p == 'P') {
        ++p;
        bool negative = false;
        if (*p == '+' || *p == '-')
            negative = *p++ == '-';
        for (; *p >= '0' && *p <= '9'; ++p)
            exponent = exponent * 10 + (*p - '0');
        if (negative)
            exponent = -exponent;
    }
    if (hex)
        return roundedLiteral(n, exponent - 4 * scale, false);
    int decimal = exponent - scale;
    if (n.isZero())
        return SoftExtended::zero(false);
    if (decimal >= 0) {
        for (; decimal >= 19; decimal -= 19)
            n.multiplyAdd(tenTo19, 0);
        for (; decimal > 0; --decimal)
            n.multiplyAdd(10, 0);
        return roundedLiteral(n, 0, false);
    }
    // n / 10^k: scaled up by 2^shift first, so that the quotient keeps 130 bits or more.
    const int k = -decimal;
    int shift = 130 + (k * 3322) / 1000 + 2 - n.bitLength();
    if (shift < 0)
        shift = 0;
    n.shiftLeft(shift);
    bool sticky = false;
    int left = k;
    for (; left >= 19; left -= 19)
        sticky = n.divide(tenTo19) || sticky;
    for (; left > 0; --left)
        sticky = n.divide(10) || sticky;
    return roundedLiteral(n, -shift, sticky);
}

} // namespace flowkit::soft
