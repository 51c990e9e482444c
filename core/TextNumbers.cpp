#include "TextNumbers.h"

#include "Extended.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace flowkit {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// 10^n as the product of |n| factors 10 (or 1/10, rounded to extended), formed left to
// right. The loop ends as soon as the power has become infinite or zero: further factors
// cannot change it, so the result is the same and the time is bounded.
Extended powerOfTen(std::int64_t n)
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

bool isNumberText(std::string_view s)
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

double textToReal(std::string_view s)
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

std::int32_t textToInteger(std::string_view s)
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

char* realToText(double value, char* out)
{
    const auto put = [&out](std::string_view text) {
        for (char c : text)
            *out++ = c;
        return out;
    };
    if (std::isnan(value))
        return put("nan");
    if (std::isinf(value))
        return put(value < 0 ? "-inf" : "inf");
    if (value == 0.0)
        return put("0");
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

    // Write the text: sign, "0." and leading zeros, the 15 digits with the point inside
    // them, or the digits and trailing zeros.
    std::uint64_t digits = static_cast<std::uint64_t>(q);
    char digitText[15];
    for (int k = 14; k >= 0; --k) {
        digitText[k] = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    if (negative)
        *out++ = '-';
    if (e >= 15) {
        out = std::copy(digitText, digitText + 15, out);
        return std::fill_n(out, e - 15, '0');
    }
    if (e <= 0) {
        out = put("0.");
        out = std::fill_n(out, -e, '0');
        out = std::copy(digitText, digitText + 15, out);
    } else {
        out = std::copy(digitText, digitText + e, out);
        *out++ = '.';
        out = std::copy(digitText + e, digitText + 15, out);
    }
    // Trim trailing zeros, and the point when it is reached.
    while (out[-1] == '0')
        --out;
    if (out[-1] == '.')
        --out;
    return out;
}

std::string realToText(double value)
{
    char text[maxRealTextLength];
    return std::string(text, realToText(value, text));
}

std::string integerToText(std::int32_t i)
{
    return std::to_string(i);
}

std::string lowerAscii(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

} // namespace flowkit
