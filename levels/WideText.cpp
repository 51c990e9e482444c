#include "levels/WideText.h"

#include "core/TextNumbers.h"
#include "core/X87.h"
#include "levels/PowerOfTen.h"

#include <algorithm>
#include <array>
#include <cstdint>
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
    table[guessLimit] = 1.0L;
    for (int n = 1; n <= guessLimit; ++n) {
        table[static_cast<std::size_t>(guessLimit + n)] =
            table[static_cast<std::size_t>(guessLimit + n - 1)] * 10.0L;
        table[static_cast<std::size_t>(guessLimit - n)] =
            table[static_cast<std::size_t>(guessLimit - n + 1)] / 10.0L;
    }
    return table;
}();

// The nearest whole number to x (0 <= x < 2^62), ties to even.
std::uint64_t roundToWhole(WideReal x)
{
    const Extended whole = flowkit::roundHalfEven(x.hi);
    auto q = static_cast<std::uint64_t>(flowkit::fpu::x87::storeInteger(whole));
    const WideReal rest = fastTwoSum(x.hi - whole, x.lo);
    const bool odd = (q & 1) != 0;
    if (rest.hi > 0.5L || (rest.hi == 0.5L && (rest.lo > 0.0L || (rest.lo == 0.0L && odd))))
        ++q;
    else if (rest.hi < -0.5L || (rest.hi == -0.5L && (rest.lo < 0.0L || (rest.lo == 0.0L && odd))))
        --q;
    return q;
}

} // namespace

char* wideRealToText(WideReal x, char* out)
{
    // Beyond the range the text has room for (no result of a conversion lies there): 0 or
    // an infinity, as the tool writes them.
    constexpr Extended smallest = 1e-324L, largest = 1e309L;
    if (x.hi == 0.0L || (x.hi < smallest && x.hi > -smallest)) {
        *out = '0';
        return out + 1;
    }
    if (x.hi >= largest || x.hi <= -largest) {
        const std::string_view text = x.hi < 0.0L ? "-inf" : "inf";
        return std::copy(text.begin(), text.end(), out);
    }
    const bool negative = x.hi < 0.0L;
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
    WideReal scaled = timesPowerOfTen(x, 14 - e);
    if (scaled.hi >= 1e15L) {
        ++e;
        scaled = timesPowerOfTen(x, 14 - e);
    } else if (scaled.hi < 1e14L) {
        --e;
        scaled = timesPowerOfTen(x, 14 - e);
    }
    std::uint64_t q = roundToWhole(scaled);
    if (q == 1000000000000000u) { // 999999999999999.5 and above round up to 10^15
        q /= 10;
        ++e;
    }
    return flowkit::fifteenDigitsToText(negative, q, e + 1, out);
}

} // namespace levels
