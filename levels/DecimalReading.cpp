#include "levels/DecimalReading.h"

#include "levels/PowerOfTen.h"

#include <cfloat>
#include <cstdint>

namespace levels {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Up to 38 significant digits, in two groups of at most 19 (each below 2^64).
struct Significand
{
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    int firstDigits = 0;
    int secondDigits = 0;

    void add(int digit)
    {
        if (firstDigits < 19) {
            first = first * 10 + static_cast<std::uint64_t>(digit);
            ++firstDigits;
        } else if (secondDigits < 19) {
            second = second * 10 + static_cast<std::uint64_t>(digit);
            ++secondDigits;
        }
    }
    int kept() const { return firstDigits + secondDigits; }

    // The kept digits as one whole number: exact up to 19 digits, first * 10^n + second
    // to about 128 bits beyond.
    WideReal value() const
    {
        const auto first80 = static_cast<Extended>(first);
        if (secondDigits == 0)
            return {first80, 0.0_x};
        const WideReal shifted = twoProduct(first80, exactPowerOfTen(secondDigits));
        return shifted + WideReal{static_cast<Extended>(second), 0.0_x};
    }
};

} // namespace

namespace {

// The common text read in one pass: an optional sign, then at most 18 digits with at most
// one point, nothing after them ("106.9", "-3", "0.016"). The whole digits over 10^k, k the
// digits after the point: one division, whose remainder is exact. False for any other text.
bool readShortDecimal(std::string_view text, char point, WideReal& value)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    bool negative = false;
    if (p != end && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
    }
    std::int64_t whole = 0;
    int digits = 0;
    int fraction = -1; // the digits after the point, once there is one
    for (; p != end; ++p) {
        if (isDigit(*p)) {
            if (digits == 18)
                return false; // more than fit: the general reading
            whole = whole * 10 + (*p - '0');
            ++digits;
            if (fraction >= 0)
                ++fraction;
        } else if (*p == point && fraction < 0) {
            fraction = 0;
        } else {
            return false;
        }
    }
    if (digits == 0)
        return false;
    value = {static_cast<Extended>(whole), 0.0_x};
    if (fraction > 0)
        value = value / exactPowerOfTen(fraction);
    if (negative)
        value = -value;
    return true;
}

} // namespace

DecimalReading readDecimal(std::string_view text, char point)
{
    DecimalReading reading;
    std::size_t i = 0;
    const std::size_t n = text.size();
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    Significand digits;
    int digitCount = 0;
    // The decimal exponent of the last kept digit, less the exponent written.
    long scale = 0;
    bool inFraction = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            ++digitCount;
            if (digits.kept() == 0 && c == '0') {
                if (inFraction)
                    --scale; // a leading zero after the point
                continue;
            }
            if (digits.kept() < 38) {
                digits.add(c - '0');
                if (inFraction)
                    --scale;
            } else if (!inFraction) {
                ++scale; // a whole digit past the kept ones
            }
        } else if (c == point && !inFraction) {
            inFraction = true;
        } else {
            break;
        }
    }
    if (digitCount == 0)
        return reading;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < n && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
        }
        if (j < n && isDigit(text[j])) {
            long exponent = 0;
            for (; j < n && isDigit(text[j]); ++j)
                if (exponent < 100000)
                    exponent = exponent * 10 + (text[j] - '0');
            scale += negativeExponent ? -exponent : exponent;
            i = j;
        }
    }
    reading.length = i;
    reading.status = NumberStatus::ok;
    // The value is digits * 10^scale; its leading digit stands at 10^order.
    const long order = scale + digits.kept() - 1;
    if (digits.kept() == 0 || order < -400) {
        reading.value = {negative ? -0.0_x : 0.0_x, 0.0_x};
        return reading;
    }
    if (order > 308) {
        reading.status = NumberStatus::beyondRange;
        return reading;
    }
    WideReal value = digits.value();
    if (scale > 0 && scale <= exactPowerLimit)
        value = value * exactPowerOfTen(static_cast<int>(scale));
    else if (scale > 0)
        value = value * powerOfTen(static_cast<int>(scale));
    else if (scale >= -exactPowerLimit)
        value = value / exactPowerOfTen(static_cast<int>(-scale));
    else if (scale < 0)
        value = value * powerOfTen(static_cast<int>(scale));
    if (value.hi > DBL_MAX) {
        reading.status = NumberStatus::beyondRange;
        return reading;
    }
    reading.value = negative ? -value : value;
    return reading;
}

NumberStatus readWholeDecimal(std::string_view text, char point, WideReal& value)
{
    if (readShortDecimal(text, point, value))
        return NumberStatus::ok;
    const DecimalReading reading = readDecimal(text, point);
    if (reading.status == NumberStatus::ok && reading.length != text.size())
        return NumberStatus::notNumber;
    if (reading.status == NumberStatus::ok)
        value = reading.value;
    return reading.status;
}

} // namespace levels
