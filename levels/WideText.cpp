#include "levels/WideText.h"

#include "core/ExtendedFunctions.h"
#include "core/TextNumbers.h"
#include "levels/PowerOfTen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace levels {

namespace {

// x * 10^k, x > 0: by an exact power where there is one, dividing for negative k so that
// a quotient that is a short decimal comes out as one.
WideReal timesPowerOfTen(WideReal x, int k)
{
    if (k >= 0 && k <= exactPowerLimit)
        return x * exactPowerOfTen(k);
    if (k < 0 && k >= -exactPowerLimit)
        return x / exactPowerOfTen(-k);
    return x * powerOfTen(k);
}

// 10^n for |n| <= guessLimit, rounded, for guessing a decimal exponent (the guess is
// checked on the scaled value).
constexpr int guessLimit = 340;
constexpr std::array<Extended, 2 * guessLimit + 1> roundedPowers = [] {
    std::array<Extended, 2 * guessLimit + 1> table{};
    table[guessLimit] = 1.0_x;
    for (int n = 1; n <= guessLimit; ++n) {
        table[static_cast<std::size_t>(guessLimit + n)] =
            table[static_cast<std::size_t>(guessLimit + n - 1)] * 10.0_x;
        table[static_cast<std::size_t>(guessLimit - n)] =
            table[static_cast<std::size_t>(guessLimit - n + 1)] / 10.0_x;
    }
    return table;
}();

// The nearest whole number to x (0 <= x < 2^62), ties to even.
std::uint64_t roundToWhole(WideReal x)
{
    const Extended whole = flowkit::roundHalfEven(x.hi);
    auto q = static_cast<std::uint64_t>(flowkit::fpu::storeInteger(whole));
    const WideReal rest = fastTwoSum(x.hi - whole, x.lo);
    const bool odd = (q & 1) != 0;
    if (rest.hi > 0.5_x || (rest.hi == 0.5_x && (rest.lo > 0.0_x || (rest.lo == 0.0_x && odd))))
        ++q;
    else if (rest.hi < -0.5_x ||
             (rest.hi == -0.5_x && (rest.lo < 0.0_x || (rest.lo == 0.0_x && odd))))
        --q;
    return q;
}

#if defined(__SIZEOF_INT128__)

using Wide = unsigned __int128;

// 5^n for 0 <= n <= exactPowerLimit: the odd part of 10^n, below 2^63.
constexpr std::array<std::uint64_t, exactPowerLimit + 1> powersOfFive = [] {
    std::array<std::uint64_t, exactPowerLimit + 1> table{};
    std::uint64_t p = 1;
    for (std::uint64_t& entry : table) {
        entry = p;
        p *= 5;
    }
    return table;
}();

// The significand of an extended real (its explicit leading bit included) and the
// exponent of its last bit: |v| = significand * 2^exponent.
struct Bits
{
    std::uint64_t significand;
    int exponent;
    bool negative;
};

Bits partsOf(Extended v)
{
    const flowkit::ExtendedBits bits = flowkit::bitsOf(v);
    Bits b{};
    b.significand = bits.significand;
    const std::uint16_t top = bits.signAndExponent;
    b.negative = (top & 0x8000) != 0;
    b.exponent = (top & 0x7FFF) - 16383 - 63;
    return b;
}

// m * 2^shift for a shift of either sign, the bits below the last dropped.
Wide shifted(Wide m, int shift)
{
    if (shift >= 0)
        return m << shift;
    return shift > -128 ? m >> -shift : 0;
}

// The whole number nearest to x * 10^n (x > 0, 0 <= n <= exactPowerLimit) from the
// exact products of both parts' significands with 5^n, kept with 64 bits after the
// point: the same number the scaling in wide reals rounds to, whose error is below
// 2^-70 of a unit, wherever the product lies farther than 2^-52 from half a unit and
// within [10^14, 10^15 - 1), where the scaled value needs no other power and its rounding
// no carry into a new decade. Elsewhere (and where a product would not fit) false, and
// the scaling in wide reals decides.
bool roundedByIntegers(WideReal x, int n, std::uint64_t& q)
{
    constexpr int fractionBits = 64;
    const std::uint64_t five = powersOfFive[static_cast<std::size_t>(n)];
    const Bits high = partsOf(x.hi);
    const int shift = high.exponent + n + fractionBits;
    const Wide product = static_cast<Wide>(high.significand) * five;
    // Beyond 2^118 the value is far outside [10^14, 10^15) (and would not fit).
    if (shift > 0 && (shift >= 118 || (product >> (118 - shift)) != 0))
        return false;
    Wide value = shifted(product, shift);
    if (x.lo != 0.0_x) {
        const Bits low = partsOf(x.lo);
        const Wide part =
            shifted(static_cast<Wide>(low.significand) * five, low.exponent + n + fractionBits);
        value = low.negative ? value - part : value + part;
    }
    const auto whole = static_cast<std::uint64_t>(value >> fractionBits);
    const auto fraction = static_cast<std::uint64_t>(value);
    if (whole < 100000000000000u || whole > 999999999999998u)
        return false;
    constexpr std::uint64_t half = std::uint64_t{1} << 63;
    constexpr std::uint64_t margin = std::uint64_t{1} << 12;
    if (fraction > half - margin && fraction < half + margin)
        return false;
    q = whole + (fraction > half ? 1 : 0);
    return true;
}

#else

bool roundedByIntegers(WideReal, int, std::uint64_t&)
{
    return false;
}

#endif

// The text of x, its digits from integer products where they are sure when `integers`,
// else (and otherwise) from the scaling in wide reals.
char* writeWideReal(WideReal x, char* out, bool integers)
{
    // Beyond the range the text has room for (no result of a conversion lies there): 0 or
    // an infinity, as the tool writes them.
    constexpr Extended smallest = 1e-324_x, largest = 1e309_x;
    if (x.hi == 0.0_x || (x.hi < smallest && x.hi > -smallest)) {
        *out = '0';
        return out + 1;
    }
    if (x.hi >= largest || x.hi <= -largest) {
        const std::string_view text = x.hi < 0.0_x ? "-inf" : "inf";
        return std::copy(text.begin(), text.end(), out);
    }
    const bool negative = x.hi < 0.0_x;
    if (negative)
        x = -x;
    // The decimal exponent e of the leading digit, x in [10^e, 10^(e+1)): from the binary
    // exponent to within one, then set right by the 15-digit scaled value itself.
    const int binary = binaryExponent(x.hi);
    int e = static_cast<int>((static_cast<long>(binary - 1) * 78913) >> 18); // log10(2)
    // One too low about half the time: a guess from a rounded power settles most.
    if (e + 1 >= -guessLimit && e + 1 <= guessLimit &&
        x.hi >= roundedPowers[static_cast<std::size_t>(e + 1 + guessLimit)])
        ++e;
    // Most values: the digits from integer products, where they are sure.
    std::uint64_t q;
    if (integers && e >= 14 - exactPowerLimit && e <= 14 && roundedByIntegers(x, 14 - e, q))
        return flowkit::fifteenDigitsToText(negative, q, e + 1, out);
    WideReal scaled = timesPowerOfTen(x, 14 - e);
    if (scaled.hi >= 1e15_x) {
        ++e;
        scaled = timesPowerOfTen(x, 14 - e);
    } else if (scaled.hi < 1e14_x) {
        --e;
        scaled = timesPowerOfTen(x, 14 - e);
    }
    q = roundToWhole(scaled);
    if (q == 1000000000000000u) { // 999999999999999.5 and above round up to 10^15
        q /= 10;
        ++e;
    }
    return flowkit::fifteenDigitsToText(negative, q, e + 1, out);
}

} // namespace

char* wideRealToText(WideReal x, char* out)
{
    return writeWideReal(x, out, true);
}

char* wideRealToTextByWideScaling(WideReal x, char* out)
{
    return writeWideReal(x, out, false);
}

} // namespace levels
