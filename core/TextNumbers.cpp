#include "core/TextNumbers.h"

#include "core/Extended.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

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
    Extended power = 1.0_x;
    const Extended factor = n < 0 ? 0.1_x : 10.0_x;
    for (std::int64_t i = n < 0 ? -n : n; i > 0; --i) {
        power *= factor;
        if (isInfinite(power) || power == 0.0_x)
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
        f = static_cast<double>(static_cast<Extended>(f) * 0.1_x);
        table[k] = f;
    }
    return table;
}();

// Each scale as significand x 2^(power - 52), the significand with its leading bit, for
// the fraction digits read in integers (addFractionDigits); beyond these the scales lie
// too far below any whole number for that.
struct ScaleParts
{
    std::uint64_t significand;
    int power;
};

constexpr std::size_t fastScaleSteps = 20;

constexpr std::array<ScaleParts, fastScaleSteps + 1> scaleParts = [] {
    std::array<ScaleParts, fastScaleSteps + 1> parts{};
    for (std::size_t k = 0; k <= fastScaleSteps; ++k) {
        const auto bits = __builtin_bit_cast(std::uint64_t, fractionScales[k]);
        parts[k] = {(bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52),
                    static_cast<int>(bits >> 52) - 1023};
    }
    return parts;
}();

} // namespace

// The steps of the reading, shared by textToReal and readPlainDecimal.
namespace {

// The leading whole digits are added up as an integer while the value stays below 2^53:
// there r * 10 + digit is exact in extended precision and in 64 bits alike, so the sum is
// exactly what the steps give.
constexpr std::uint64_t exactWholeLimit = ((std::uint64_t{1} << 53) - 9) / 10;

// One more whole digit, character c, once the integer sum has stopped. The character code
// is added and 48 taken off afterwards, in two extended steps: r * 10 + c - 48, not
// r * 10 + digit. Once the value passes 2^64 each step rounds to the 64-bit significand, so
// the two orders round differently for about 1 in 1,000 long integers; the reading is
// defined by this order.
double wholeStep(double r, char c)
{
    return static_cast<double>(static_cast<Extended>(r) * 10 + c - 48);
}

// The k-th fraction digit (k counted up to scaleSteps, where the scale has long been 0).
// A zero digit adds nothing, whatever the scale.
double fractionStep(double r, int digit, std::size_t k)
{
    if (digit == 0)
        return r;
    return static_cast<double>(static_cast<Extended>(r) +
                               static_cast<Extended>(digit) * fractionScales[k]);
}

// The fraction digits [p, end) added by the steps to a whole number of 1 to 2^53 - 1, done
// in integers. Each partial sum stays within [2^e, 2^(e+1)), e the power of two of the
// whole number (checked at the end, as the sum only grows), so every step rounds at the
// same two places: to 64 significant bits, units of 2^(e-63), then to 53, units of
// 2^(e-52). The sum is kept as M units of 2^(e-52), M in [2^52, 2^53). A digit's term
// d x scale is exact (57 bits at most); its part above 2^(e-52) is added to M, and the
// part below decides, once rounded to 2^(e-63), whether M takes one more unit: above half
// a unit it does, below it does not, and exactly at half it does when that makes M even.
// So the steps, each waiting for the last in the processor's registers and memory, become
// additions of integers whose rounding is worked out beside them. False where a digit's
// term has bits more than 63 places below 2^(e-52), or the sum reaches 2^(e+1): the steps
// are run then.
bool addFractionDigits(std::uint64_t whole, const char* p, const char* end, double& r)
{
    const int e = 63 - std::countl_zero(whole);
    const auto count = static_cast<std::size_t>(end - p);
    // The last digit's scale lies furthest below the whole number.
    if (count > fastScaleSteps || e - scaleParts[count].power > 63)
        return false;
    std::uint64_t m = whole << (52 - e);
    for (std::size_t k = 1; k <= count; ++k) {
        // The unit 2^(e-52) in units of the scale's last bit.
        const int shift = e - scaleParts[k].power;
        // A zero digit's term is 0 and adds nothing, as the steps skip it.
        const std::uint64_t term =
            static_cast<std::uint64_t>(p[k - 1] - '0') * scaleParts[k].significand;
        std::uint64_t below = term & ((std::uint64_t{1} << shift) - 1);
        if (shift > 11) {
            // Rounded to 64 significant bits first, to units of 2^(shift-11), half-way
            // cases to the even unit.
            const int g = shift - 11;
            below = ((below + (std::uint64_t{1} << (g - 1)) - 1 + ((below >> g) & 1)) >> g) << g;
        }
        // Then to 53 bits: M goes up by one when the rounded part below the unit is more
        // than half of it, or half of it and M odd. Without branches: the decisions depend
        // on the digits, which no prediction knows.
        const std::uint64_t n = m + (term >> shift);
        m = n + ((below + (std::uint64_t{1} << (shift - 1)) - 1 + (n & 1)) >> shift);
    }
    // M only grows: below 2^53 at the end, the sum stayed below 2^(e+1) all along.
    if (m >= (std::uint64_t{1} << 53))
        return false;
    // M in [2^52, 2^53): the double 1.M x 2^e, built from its fields.
    r = __builtin_bit_cast(double, (static_cast<std::uint64_t>(e + 1023) << 52) |
                                       (m & ((std::uint64_t{1} << 52) - 1)));
    return true;
}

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
    std::uint64_t whole = 0;
    for (; i < s.size() && isDigit(s[i]) && whole <= exactWholeLimit; ++i)
        whole = whole * 10 + static_cast<std::uint64_t>(s[i] - '0');
    r = static_cast<double>(whole);
    bool inFraction = false;
    std::size_t fractionDigits = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (isDigit(c)) {
            if (!inFraction) {
                r = wholeStep(r, c);
            } else {
                if (fractionDigits < scaleSteps)
                    ++fractionDigits;
                r = fractionStep(r, c - '0', fractionDigits);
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

bool readPlainDecimal(std::string_view s, double& value)
{
    const char* p = s.data();
    const char* const end = p + s.size();
    bool negative = false;
    if (p != end && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
    }
    const char* const digits = p;
    std::uint64_t whole = 0;
    for (; p != end && isDigit(*p) && whole <= exactWholeLimit; ++p)
        whole = whole * 10 + static_cast<std::uint64_t>(*p - '0');
    double r = static_cast<double>(whole);
    const bool wholeExact = p == end || !isDigit(*p);
    for (; p != end && isDigit(*p); ++p)
        r = wholeStep(r, *p);
    std::size_t digitCount = static_cast<std::size_t>(p - digits);
    if (p != end && *p == '.') {
        const char* const fraction = ++p;
        while (p != end && isDigit(*p))
            ++p;
        digitCount += static_cast<std::size_t>(p - fraction);
        if (!(wholeExact && whole != 0 && addFractionDigits(whole, fraction, p, r))) {
            std::size_t k = 0;
            for (const char* f = fraction; f != p; ++f) {
                if (k < scaleSteps)
                    ++k;
                r = fractionStep(r, *f - '0', k);
            }
        }
    }
    if (p != end || digitCount == 0)
        return false;
    value = negative ? -r : r;
    return true;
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

namespace {

// ---- realToText without the step-by-step scaling ---------------------------------------
//
// realToText scales x by one factor 10 (or 1/10) at a time in extended precision, each
// product rounded to 64 significant bits, then rounds to an integer. The scaled value can
// be had in a few integer multiplications instead: the exact product v * 10^n, known here
// to about 115 bits. The step-by-step value differs from the exact one by the roundings
// of its N steps, each at most 2^-64 of the value, so by less than N * 2^-63 of it in all.
// Every decision the steps make (when to stop scaling, whether the 15th digit is reached,
// and the final rounding to an integer) compares the scaled value with a threshold. When
// the exact value lies further from each threshold than that bound, the step-by-step
// value lies on the same side, so both give the same digits and exponent. When it does
// not (about one value in several hundred), the steps themselves are run.
//
// The products need a 128-bit integer type. Where the compiler has none (i386), every
// value takes the steps: the same digits, only slower.

#if defined(__SIZEOF_INT128__)

// 5^k and 5^-k with 128-bit significands: 5^k ~ significand * 2^exponent, the significand
// in [2^127, 2^128), cut (not rounded) to 128 bits. Each step cuts once, so the relative
// error after k steps is below k * 2^-127.
struct WidePower
{
    unsigned __int128 significand;
    int exponent;
};

constexpr int widePowers = 350;

constexpr std::array<WidePower, widePowers + 1> powersOfFive = [] {
    std::array<WidePower, widePowers + 1> table{};
    unsigned __int128 s = static_cast<unsigned __int128>(1) << 127;
    int exponent = -127;
    table[0] = {s, exponent};
    for (int k = 1; k <= widePowers; ++k) {
        // s * 5 has up to 131 bits: top 67 bits and bottom 64 bits.
        const auto high = static_cast<unsigned __int128>(static_cast<std::uint64_t>(s >> 64)) * 5;
        const auto low = static_cast<unsigned __int128>(static_cast<std::uint64_t>(s)) * 5;
        const unsigned __int128 top = high + (low >> 64);
        const auto bottom = static_cast<std::uint64_t>(low);
        const int shift = (top >> 66) != 0 ? 3 : 2;
        s = (top << (64 - shift)) | (bottom >> shift);
        exponent += shift;
        table[k] = {s, exponent};
    }
    return table;
}();

constexpr std::array<WidePower, widePowers + 1> powersOfFifth = [] {
    std::array<WidePower, widePowers + 1> table{};
    unsigned __int128 s = static_cast<unsigned __int128>(1) << 127;
    int exponent = -127;
    table[0] = {s, exponent};
    for (int k = 1; k <= widePowers; ++k) {
        // s / 5 lies in [2^124.7, 2^125.7): shift it back up by 2 or 3 bits, the bits the
        // shift brings in taken from the remainder.
        const unsigned __int128 quotient = s / 5;
        const auto remainder = static_cast<unsigned>(s % 5);
        const int shift = (quotient >> 125) != 0 ? 2 : 3;
        s = (quotient << shift) + ((remainder << shift) / 5);
        exponent -= shift;
        table[k] = {s, exponent};
    }
    return table;
}();

// A non-negative value as a whole part and 64 bits of fraction (cut).
struct Fixed
{
    std::uint64_t whole;
    std::uint64_t fraction;
};

// v * 10^n for v = m * 2^p, as Fixed; false when that is not below 2^62 or not above
// 2^-63 (out of the range any decision looks at). Its error is below 2^-112 of the value
// (the table's cut, the product's cut) plus one unit of the fraction.
bool scaledValue(std::uint64_t m, int p, int n, Fixed& out)
{
    if (n > widePowers || n < -widePowers)
        return false;
    const WidePower& power = n >= 0 ? powersOfFive[n] : powersOfFifth[-n];
    const auto high = static_cast<std::uint64_t>(power.significand >> 64);
    const auto low = static_cast<std::uint64_t>(power.significand);
    // m * significand / 2^64, cut: 10^n = 5^n * 2^n.
    const unsigned __int128 product = static_cast<unsigned __int128>(m) * high +
                                      ((static_cast<unsigned __int128>(m) * low) >> 64);
    const int fractionBits = -(p + power.exponent + n + 64);
    if (fractionBits < 66 || fractionBits > 127)
        return false;
    out.whole = static_cast<std::uint64_t>(product >> fractionBits);
    out.fraction = static_cast<std::uint64_t>(product >> (fractionBits - 64));
    return true;
}

// Where a scaled value lies against `threshold` (a whole number, plus one half when
// `half`), given that the step-by-step value may differ from it by `margin` units of
// 2^-64: -1 below, +1 at or above, 0 too close to tell.
int side(const Fixed& x, std::uint64_t threshold, bool half, std::uint64_t margin)
{
    const unsigned __int128 value = (static_cast<unsigned __int128>(x.whole) << 64) | x.fraction;
    const unsigned __int128 limit =
        (static_cast<unsigned __int128>(threshold) << 64) | (half ? std::uint64_t{1} << 63 : 0);
    if (value >= limit)
        return value - limit > margin ? 1 : 0;
    return limit - value > margin ? -1 : 0;
}

// The bound on how far N steps may take the step-by-step value from the exact one, in
// units of 2^-64, for values whose whole part is at most `whole`: N * 2^-63 of the value,
// with room for N + 2 steps, plus the cuts of scaledValue.
std::uint64_t stepMargin(int steps, std::uint64_t whole)
{
    return 2 * static_cast<std::uint64_t>(steps + 2) * (whole + 1) + 8;
}

// 10^j as a double for j from -324 to 308, from the extended powers: close enough to tell
// the decimal exponent of a double to within one; the products decide the rest.
constexpr int tenPowersFrom = -324;
constexpr std::array<double, 633> tenPowers = [] {
    std::array<double, 633> table{};
    Extended up = 1.0_x;
    for (int j = 0; j <= 308; ++j, up *= 10)
        table[static_cast<std::size_t>(j - tenPowersFrom)] = static_cast<double>(up);
    Extended down = 1.0_x;
    for (int j = 0; j >= tenPowersFrom; --j, down /= 10)
        table[static_cast<std::size_t>(j - tenPowersFrom)] = static_cast<double>(down);
    return table;
}();

// The decimal exponent e and the 15-digit integer q that the scaling steps of realToText
// give for v > 0, found from exact products; false when a decision is too close to tell.
//
// Whatever path the steps take, they end with the value scaled into [1e14, 1e15) by
// 10^n, n = 14 - floor(lg v): below 5e12, factors 10 up to [5e12, 5e13) and then one or
// two more until the rounded value reaches 1e14; from 1e13 up, factors 1/10 down to
// [1e12, 1e13) and then two factors 10; in between, two factors 10. So the product is
// taken once, for that n, and every decision of the steps is read off it with the
// threshold scaled alike: the value before the last factor 10 is a tenth of it.
bool scaleExactly(double v, int& e, std::uint64_t& q)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    const int biased = static_cast<int>(bits >> 52 & 0x7FF);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    int p;
    if (biased == 0) {
        p = -1074; // subnormal
    } else {
        m |= std::uint64_t{1} << 52;
        p = biased - 1075;
    }
    // floor(lg v): floor(log2v * lg 2) with lg 2 as 78913 / 2^18 and an arithmetic shift,
    // which is floor(lg v) or one less; the table tells which (to within one where v lies
    // next to a power of ten; the product corrects that).
    const int log2v = (biased == 0 ? -1074 + 63 - __builtin_clzll(m) : biased - 1023);
    int k = (log2v * 78913) >> 18;
    k += v >= tenPowers[static_cast<std::size_t>(k + 1 - tenPowersFrom)] ? 1 : 0;
    int n = 14 - k;
    Fixed x{};
    for (int tries = 0;; ++tries) {
        if (tries == 3 || !scaledValue(m, p, n, x))
            return false;
        if (x.whole < 100000000000000)
            ++n;
        else if (x.whole >= 1000000000000000)
            --n;
        else
            break;
    }
    // The steps' first scaling: s factors 10 (s < 0: -s factors 1/10), ending in [5e12,
    // 5e13) from below or in [1e12, 1e13) from above; one more factor 10 (at n - 1 or at
    // n - 2) is where the steps look at it, the last one after the rounded value's test.
    int s;
    std::uint64_t low; // the first scaling's bounds, at the final scale
    std::uint64_t high;
    if (v < 5e12) {
        // In [5e13, 1e14) at n - 1 (then below 1e14: one more factor), or in [1e14, 5e14)
        // at n.
        const bool twoMore = x.whole >= 500000000000000;
        s = twoMore ? n - 2 : n - 1;
        low = twoMore ? 500000000000000 : 50000000000000;
        high = twoMore ? 5000000000000000 : 500000000000000;
    } else {
        // In [1e13, 1e14) at n - 1, below 1e14 after rounding: one more factor.
        s = n - 2;
        low = 100000000000000;
        high = 1000000000000000;
        if (v < 1e13 && s != 0)
            return false; // not where the steps leave v unscaled
    }
    // Room for every rounding of the steps, and the cuts of the product.
    const std::uint64_t margin = stepMargin(std::abs(s) + (n - s), x.whole);
    if (side(x, low, false, margin) != 1 || side(x, high, false, margin) != -1)
        return false;
    // Where the steps took two factors after the first scaling, the value before the last
    // one, a tenth of this, was below 99999999999999.5 when rounded.
    if (n - s == 2 && side(x, 999999999999995, false, margin) != -1)
        return false;
    // The final rounding to an integer, ties to even: the tie itself is never decided here.
    const int roundsUp = side(x, x.whole, true, margin);
    if (roundsUp == 0)
        return false;
    q = x.whole + (roundsUp > 0 ? 1 : 0);
    e = 15 - n;
    return true;
}

#else

bool scaleExactly(double, int&, std::uint64_t&)
{
    return false;
}

#endif

// The same by the steps themselves, in extended precision.
void scaleStepByStep(double v, int& e, std::uint64_t& q)
{
    Extended x = v;
    // Scale x into [5e12, 5e13) or below 1e13, counting the decimal exponent.
    e = 15;
    while (x < 5e12_x) {
        x *= 10;
        --e;
    }
    if (e == 15) {
        while (x >= 1e13_x) {
            x /= 10;
            ++e;
        }
    }
    // Round after every step until the integer has 15 digits. x itself is never
    // rounded, which makes 99999999999999.5 come out as 100000000000000.
    Extended rounded = roundHalfEven(x);
    while (rounded < 1e14_x) {
        x *= 10;
        --e;
        rounded = roundHalfEven(x);
    }
    q = static_cast<std::uint64_t>(rounded);
}

constexpr char digitPairs[] = "00010203040506070809"
                              "10111213141516171819"
                              "20212223242526272829"
                              "30313233343536373839"
                              "40414243444546474849"
                              "50515253545556575859"
                              "60616263646566676869"
                              "70717273747576777879"
                              "80818283848586878889"
                              "90919293949596979899";

// The 8 decimal digits of n < 10^8, with leading zeros.
void writeEightDigits(std::uint32_t n, char* out)
{
    const std::uint32_t high = n / 10000;
    const std::uint32_t low = n % 10000;
    std::memcpy(out, digitPairs + 2 * (high / 100), 2);
    std::memcpy(out + 2, digitPairs + 2 * (high % 100), 2);
    std::memcpy(out + 4, digitPairs + 2 * (low / 100), 2);
    std::memcpy(out + 6, digitPairs + 2 * (low % 100), 2);
}

} // namespace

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
    const bool negative = value < 0;
    const double magnitude = negative ? -value : value;
    int e;
    std::uint64_t q;
    if (!scaleExactly(magnitude, e, q))
        scaleStepByStep(magnitude, e, q);

    return fifteenDigitsToText(negative, q, e, out);
}

char* fifteenDigitsToText(bool negative, std::uint64_t q, int e, char* out)
{
    // The 15 digits of q (10^14 <= q < 10^15), written as 16 with a leading zero, and 16
    // zeros more, so that any tail of the digits, or a run of zeros, can be copied 16
    // bytes at once.
    char digitBuffer[32];
    writeEightDigits(static_cast<std::uint32_t>(q / 100000000), digitBuffer);
    writeEightDigits(static_cast<std::uint32_t>(q % 100000000), digitBuffer + 8);
    std::memset(digitBuffer + 16, '0', 16);
    const char* digitText = digitBuffer + 1;

    // Write the text: sign, "0." and leading zeros, the 15 digits with the point inside
    // them, or the digits and trailing zeros. Trailing zeros after the point are trimmed,
    // and the point with them when nothing is left after it; the first digit is never 0.
    // Short runs are copied in fixed blocks of 16 that may reach past the text's end,
    // within the room the writer keeps for the longest text.
    if (negative)
        *out++ = '-';
    if (e >= 15) {
        std::memcpy(out, digitText, 15);
        std::memset(out + 15, '0', static_cast<std::size_t>(e - 15));
        return out + e;
    }
    int kept = 15;
    while (digitText[kept - 1] == '0')
        --kept;
    if (e <= 0) {
        out[0] = '0';
        out[1] = '.';
        if (e >= -16)
            std::memcpy(out + 2, digitBuffer + 16, 16);
        else
            std::memset(out + 2, '0', static_cast<std::size_t>(-e));
        out += 2 - e;
        std::memcpy(out, digitText, 15);
        return out + kept;
    }
    std::memcpy(out, digitText, 15);
    if (kept <= e)
        return out + e;
    // The digits after the point, one place on.
    std::memcpy(out + e + 1, digitText + e, 16);
    out[e] = '.';
    return out + kept + 1;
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
