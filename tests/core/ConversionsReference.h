// The text conversions as they were before they were made faster, kept word for word as
// the reference the faster ones must match bit for bit: realToText, textToReal,
// isNumberText and utf8ToCp1251.
#pragma once

#include "core/Extended.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace reference {

// The x87's own extended type, also where the programs compute in software on x86.
using Extended = long double;
inline Extended roundHalfEven(Extended x)
{
    return __builtin_rintl(x);
}

namespace text {

inline std::int32_t textToInteger(std::string_view s);

namespace {

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

inline bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// 10^n as the product of |n| factors 10 (or 1/10, rounded to extended), formed left to
// right. The loop ends as soon as the power has become infinite or zero: further factors
// cannot change it, so the result is the same and the time is bounded.
inline Extended powerOfTen(std::int64_t n)
{
    Extended power = 1.0L;
    const Extended factor = n < 0 ? 0.1L : 10.0L;
    for (std::int64_t i = n < 0 ? -n : n; i > 0; --i) {
        power *= factor;
        if (std::isinf(power) || power == 0.0L)
            break;
    }
    return power;
}

} // namespace

inline bool isNumberText(std::string_view s)
{
    std::size_t i = 0;
    const std::size_t n = s.size();
    if (n == 0)
        return false;
    if (s[0] == '+' || s[0] == '-') {
        ++i;
        if (i == n)
            return false;
    }
    if (!isDigit(s[i]) && s[i] != '.')
        return false;
    const std::size_t mantissaStart = i;
    while (i < n && isDigit(s[i]))
        ++i;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && isDigit(s[i]))
            ++i;
    }
    if (i - mantissaStart == 1 && s[mantissaStart] == '.')
        return false;
    while (i < n && isBlank(s[i]))
        ++i;
    if (i == n)
        return true;
    if (s[i] != 'e')
        return false;
    ++i;
    while (i < n && isBlank(s[i]))
        ++i;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    while (i < n && isBlank(s[i]))
        ++i;
    if (i == n || !isDigit(s[i]))
        return false;
    while (i < n && isDigit(s[i]))
        ++i;
    return i == n;
}

// The scale of the k-th fraction digit: 1 times 0.1 (rounded to extended) k times, the
// product stored into 64 bits after every step, exactly as the reading steps it.
// Precomputed because every fraction digit needs it; from about the 324th digit on the
// scale is 0 and stays 0.
namespace {

constexpr std::size_t scaleSteps = 344;

// Built by the compiler, whose extended arithmetic rounds exactly as the processor's; a
// test compares every reading with the step-by-step one.
constexpr std::array<double, scaleSteps + 1> fractionScales = [] {
    std::array<double, scaleSteps + 1> table{};
    double f = 1.0;
    table[0] = f;
    for (std::size_t k = 1; k <= scaleSteps; ++k) {
        f = static_cast<double>(static_cast<Extended>(f) * 0.1L);
        table[k] = f;
    }
    return table;
}();

} // namespace

inline double textToReal(std::string_view s)
{
    double r = 0.0;
    if (s.empty())
        return r;
    std::size_t i = 0;
    const bool negative = s[0] == '-';
    if (negative)
        i = 1;
    bool inFraction = false;
    std::size_t fractionDigits = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (isDigit(c)) {
            const int digit = c - '0';
            if (!inFraction) {
                r = static_cast<double>(static_cast<Extended>(r) * 10 + c - 48);
            } else {
                if (fractionDigits < scaleSteps)
                    ++fractionDigits;
                // A zero digit adds nothing, whatever the scale.
                if (digit != 0)
                    r = static_cast<double>(static_cast<Extended>(r) +
                                            static_cast<Extended>(digit) *
                                                fractionScales[fractionDigits]);
            }
        } else if (c == '.') {
            if (inFraction)
                break;
            inFraction = true;
        } else if (c == 'e' || c == 'E') {
            const std::int32_t n = textToInteger(s.substr(i + 1));
            // Zero stays zero and an infinity stays infinite whatever the power; this also
            // keeps 0 x inf and inf x 0 from making a NaN out of a number text.
            if (r != 0.0 && !std::isinf(r))
                r = static_cast<double>(static_cast<Extended>(r) * powerOfTen(n));
            break;
        }
        // Any other character (blanks, signs, ",", letters, bytes >= 128) is ignored.
    }
    return negative ? -r : r;
}

inline std::int32_t textToInteger(std::string_view s)
{
    std::uint32_t result = 0;
    if (s.empty())
        return 0;
    std::size_t i = 0;
    bool negative = false;
    if (s[0] == '-') {
        negative = true;
        i = 1;
    } else if (s[0] == '+') {
        i = 1;
    }
    for (; i < s.size() && isDigit(s[i]); ++i)
        result = result * 10u + static_cast<std::uint32_t>(s[i] - '0');
    if (negative)
        result = 0u - result;
    return static_cast<std::int32_t>(result);
}

inline std::string realToText(double value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    if (value == 0.0)
        return "0";
    Extended x = value;
    const bool negative = x < 0;
    if (negative)
        x = -x;

    // Scale x into [5e12, 5e13) or below 1e13, counting the decimal exponent.
    int e = 15;
    while (x < 5e12L) {
        x *= 10;
        --e;
    }
    if (e == 15) {
        while (x >= 1e13L) {
            x /= 10;
            ++e;
        }
    }
    // Round after every step until the integer has 15 digits. x itself is never
    // rounded, which makes 99999999999999.5 come out as 100000000000000.
    Extended q = roundHalfEven(x);
    while (q < 1e14L) {
        x *= 10;
        --e;
        q = roundHalfEven(x);
    }

    // Write the text into a buffer: sign, "0." and leading zeros, the 15 digits with the
    // point inside them, or the digits and trailing zeros.
    std::uint64_t digits = static_cast<std::uint64_t>(q);
    char digitText[15];
    for (int k = 14; k >= 0; --k) {
        digitText[k] = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    std::string text;
    text.reserve(e >= 15 ? static_cast<std::size_t>(e) + 2
                         : static_cast<std::size_t>(e <= 0 ? 19 - e : 17));
    if (negative)
        text.push_back('-');
    if (e >= 15) {
        text.append(digitText, 15);
        text.append(static_cast<std::size_t>(e - 15), '0');
        return text;
    }
    if (e <= 0) {
        text.append("0.");
        text.append(static_cast<std::size_t>(-e), '0');
        text.append(digitText, 15);
    } else {
        text.append(digitText, static_cast<std::size_t>(e));
        text.push_back('.');
        text.append(digitText + e, static_cast<std::size_t>(15 - e));
    }
    // Trim trailing zeros, and the point when it is reached.
    std::size_t end = text.size();
    while (text[end - 1] == '0')
        --end;
    if (text[end - 1] == '.')
        --end;
    text.resize(end);
    return text;
}

} // namespace text

namespace cp1251 {

namespace {

// Unicode of the bytes 0x80 to 0xFF. The one byte the code page leaves unassigned, 0x98,
// stands for U+0098 so that every byte survives the way there and back.
constexpr std::array<char16_t, 128> upperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, // F8
};

// The reverse of upperHalf, sorted by code point, built once.
struct ReverseEntry
{
    char16_t code;
    unsigned char byte;
};

inline const std::array<ReverseEntry, 128>& reverseTable()
{
    static const std::array<ReverseEntry, 128> table = [] {
        std::array<ReverseEntry, 128> t{};
        for (int i = 0; i < 128; ++i)
            t[i] = {upperHalf[i], static_cast<unsigned char>(0x80 + i)};
        std::sort(t.begin(), t.end(),
                  [](const ReverseEntry& a, const ReverseEntry& b) { return a.code < b.code; });
        return t;
    }();
    return table;
}

inline char16_t toUnicode(unsigned char byte)
{
    return byte < 0x80 ? char16_t(byte) : upperHalf[byte - 0x80];
}

// The byte of a code point, "?" when the code page has none.
inline char toByte(char32_t code)
{
    if (code < 0x80)
        return static_cast<char>(code);
    const auto& table = reverseTable();
    auto it = std::lower_bound(table.begin(), table.end(), code,
                               [](const ReverseEntry& e, char32_t c) { return e.code < c; });
    if (it != table.end() && it->code == code)
        return static_cast<char>(it->byte);
    return '?';
}

inline void appendUtf8(std::string& out, char16_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

inline bool isSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

// Decodes one well-formed UTF-8 sequence at text[i]; returns its length, or 0 when the
// bytes there are not one (bad lead byte, missing or bad continuation, overlong form,
// surrogate, beyond U+10FFFF).
inline std::size_t decodeUtf8(std::string_view text, std::size_t i, char32_t& code)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length;
    char32_t minimum;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, minimum = 0x80, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, minimum = 0x800, code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, minimum = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() - i < length)
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (byte(i + k) & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || isSurrogate(code))
        return 0;
    return length;
}

} // namespace

inline std::string utf8ToCp1251(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        const std::size_t length = decodeUtf8(text, i, code);
        if (length == 0) {
            out += '?';
            ++i;
        } else {
            out += toByte(code);
            i += length;
        }
    }
    return out;
}

} // namespace cp1251

} // namespace reference
