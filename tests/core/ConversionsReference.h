// The references the text conversions must match bit for bit, each written apart from the
// code it checks: realToText and textToReal as the step-by-step readings the faster ones
// replaced, isNumberText as a table of states read from the grammar, and utf8ToCp1251 from
// the published code chart and the table of well-formed UTF-8 sequences.
#pragma once

#include "core/Extended.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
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

// number -> [sign] mantissa {blank} [exponent]
// mantissa -> digit {digit} ["." {digit}] | "." digit {digit}
// exponent -> "e" {blank} [sign] {blank} digit {digit}
// (sign: "+" or "-"; blank: space or tab; "e" lower case only.) Read by a table of states,
// one row a state and one column a class of character; a text is a number when its last
// character leaves the reading in a state that ends a number.
namespace numberGrammar {

enum Class : std::uint8_t
{
    digit,
    point,
    sign,
    blank,
    exponentMark,
    other,
    classCount
};

enum State : std::uint8_t
{
    start,
    afterSign,
    wholeDigits,    // ends a number
    lonePoint,      // "." with no digit yet
    fractionDigits, // ends a number
    mantissaBlanks, // ends a number
    afterMark,
    afterExponentSign,
    exponentDigits, // ends a number
    refused,
    stateCount,
};

constexpr Class classOf(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return digit;
    switch (c) {
    case '.':
        return point;
    case '+':
    case '-':
        return sign;
    case ' ':
    case '\t':
        return blank;
    case 'e':
        return exponentMark;
    default:
        return other;
    }
}

constexpr State no = refused;

// Columns: digit, point, sign, blank, "e", other.
constexpr State next[stateCount][classCount] = {
    /* start */ {wholeDigits, lonePoint, afterSign, no, no, no},
    /* afterSign */ {wholeDigits, lonePoint, no, no, no, no},
    /* wholeDigits */ {wholeDigits, fractionDigits, no, mantissaBlanks, afterMark, no},
    /* lonePoint */ {fractionDigits, no, no, no, no, no},
    /* fractionDigits */ {fractionDigits, no, no, mantissaBlanks, afterMark, no},
    /* mantissaBlanks */ {no, no, no, mantissaBlanks, afterMark, no},
    /* afterMark */ {exponentDigits, no, afterExponentSign, afterMark, no, no},
    /* afterExponentSign */ {exponentDigits, no, no, afterExponentSign, no, no},
    /* exponentDigits */ {exponentDigits, no, no, no, no, no},
    /* refused */ {no, no, no, no, no, no},
};

constexpr bool endsNumber(State state)
{
    return state == wholeDigits || state == fractionDigits || state == mantissaBlanks ||
           state == exponentDigits;
}

} // namespace numberGrammar

inline bool isNumberText(std::string_view s)
{
    using namespace numberGrammar;
    State state = start;
    for (const char c : s) {
        state = next[state][classOf(static_cast<unsigned char>(c))];
        if (state == refused)
            return false;
    }
    return endsNumber(state);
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

// A first "-" or "+", then digits up to the first other character; the sum wraps modulo
// 2^32 as a signed 32-bit integer, and the sign is applied at the end.
inline std::int32_t textToInteger(std::string_view s)
{
    std::size_t i = !s.empty() && (s[0] == '-' || s[0] == '+') ? 1 : 0;
    std::uint64_t sum = 0;
    for (; i < s.size() && isDigit(s[i]); ++i)
        sum = (sum * 10 + static_cast<std::uint64_t>(s[i] - '0')) % (std::uint64_t{1} << 32);
    if (!s.empty() && s[0] == '-')
        sum = ((std::uint64_t{1} << 32) - sum) % (std::uint64_t{1} << 32);
    const auto low = static_cast<std::uint32_t>(sum);
    return low < 0x80000000u ? static_cast<std::int32_t>(low)
                             : static_cast<std::int32_t>(static_cast<std::int64_t>(low) -
                                                         (std::int64_t{1} << 32));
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

// The published code chart of Windows-1251 from 0x80 up, one row of sixteen a line. The
// chart leaves 0x98 empty; the program gives it U+0098 so that every byte survives the way
// there and back. 0xA0 is the no-break space, 0xAD the soft hyphen.
inline constexpr std::u16string_view chart[8] = {
    u"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏ",           // 8_
    u"ђ‘’“”•–—\u0098™љ›њќћџ",      // 9_
    u"\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї", // A_
    u"°±Ііґµ¶·ё№є»јЅѕї",           // B_
    u"АБВГДЕЖЗИЙКЛМНОП",           // C_
    u"РСТУФХЦЧШЩЪЫЬЭЮЯ",           // D_
    u"абвгдежзийклмноп",           // E_
    u"рстуфхцчшщъыьэюя",           // F_
};
static_assert([] {
    for (std::u16string_view row : chart)
        if (row.size() != 16)
            return false;
    return true;
}());

inline char16_t toUnicode(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    return chart[(byte >> 4) - 8][byte & 0x0F];
}

// The byte of a code point, "?" when the chart has none.
inline char toByte(char32_t code)
{
    static const std::map<char32_t, char> bytes = [] {
        std::map<char32_t, char> m;
        for (int b = 0; b < 256; ++b)
            m.emplace(toUnicode(static_cast<unsigned char>(b)), static_cast<char>(b));
        return m;
    }();
    const auto it = bytes.find(code);
    return it == bytes.end() ? '?' : it->second;
}

namespace {

// The well-formed UTF-8 byte sequences as the Unicode Standard tabulates them (Table 3-7):
// the range of the first byte and of the second; every later byte is 80..BF.
struct SequenceForm
{
    unsigned char firstLow, firstHigh;
    unsigned char secondLow, secondHigh;
    std::size_t length;
};

constexpr SequenceForm sequenceForms[] = {
    {0x00, 0x7F, 0x00, 0x00, 1}, // U+0000..U+007F
    {0xC2, 0xDF, 0x80, 0xBF, 2}, // U+0080..U+07FF
    {0xE0, 0xE0, 0xA0, 0xBF, 3}, // U+0800..U+0FFF
    {0xE1, 0xEC, 0x80, 0xBF, 3}, // U+1000..U+CFFF
    {0xED, 0xED, 0x80, 0x9F, 3}, // U+D000..U+D7FF
    {0xEE, 0xEF, 0x80, 0xBF, 3}, // U+E000..U+FFFF
    {0xF0, 0xF0, 0x90, 0xBF, 4}, // U+10000..U+3FFFF
    {0xF1, 0xF3, 0x80, 0xBF, 4}, // U+40000..U+FFFFF
    {0xF4, 0xF4, 0x80, 0x8F, 4}, // U+100000..U+10FFFF
};

// The length of the well-formed sequence at text[i] and its code point, or 0.
inline std::size_t readSequence(std::string_view text, std::size_t i, char32_t& code)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    for (const SequenceForm& form : sequenceForms) {
        if (byte(0) < form.firstLow || byte(0) > form.firstHigh)
            continue;
        if (text.size() - i < form.length)
            return 0;
        if (form.length > 1 && (byte(1) < form.secondLow || byte(1) > form.secondHigh))
            return 0;
        for (std::size_t k = 2; k < form.length; ++k)
            if (byte(k) < 0x80 || byte(k) > 0xBF)
                return 0;
        // The first byte gives 7, 5, 4 or 3 bits, each later byte 6.
        static constexpr unsigned char firstBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
        code = byte(0) & firstBits[form.length];
        for (std::size_t k = 1; k < form.length; ++k)
            code = code * 64 + (byte(k) - 0x80);
        return form.length;
    }
    return 0;
}

} // namespace

// Each well-formed sequence becomes its character's byte (or "?"); every other byte one "?".
inline std::string utf8ToCp1251(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        const std::size_t length = readSequence(text, i, code);
        out += length == 0 ? '?' : toByte(code);
        i += length == 0 ? 1 : length;
    }
    return out;
}

} // namespace cp1251

} // namespace reference
