#include "levels/LevelMath.h"

#include "core/ExtendedFunctions.h"

#include <limits>

namespace levels {

namespace fpu = flowkit::fpu;

WideReal timesLevel(WideReal factor, WideReal level)
{
    // 10^(L/20) = 2^t with t = L * log2(10) / 20, carried to about 128 bits: at 6000 dB t
    // passes 1000, and a t rounded to 64 bits would already be wrong in the 16th digit.
    const WideReal t = level * wide::log2Of10Over20;
    // 2^16000 passes the range of 64-bit reals whatever the factor, and is still an extended;
    // 2^-16000 is below it. Below, the smallest extended stands for the value: never 0, which
    // 10^(L/20) times a reference never is, so that it reads as below the range.
    constexpr Extended beyond = 16000.0_x;
    constexpr WideReal belowRange{std::numeric_limits<Extended>::denorm_min(), 0.0_x};
    if (t.hi > beyond)
        return {std::numeric_limits<Extended>::infinity(), 0.0_x};
    if (t.hi < -beyond)
        return belowRange;
    // t = n + f with n whole and |f| <= 1/2; t.hi - n is exact.
    const Extended n = flowkit::roundHalfEven(t.hi);
    const WideReal f = fastTwoSum(t.hi - n, t.lo);
    // 2^f = 2^f.hi * 2^f.lo, and 2^f.lo = 1 + f.lo * ln 2 to far below the last bit.
    const Extended e = fpu::powerOfTwoFraction(f.hi) - 1.0_x;
    const Extended correction = (1.0_x + e) * f.lo * wide::ln2.hi;
    const WideReal one = twoSum(1.0_x, e);
    const WideReal power = fastTwoSum(one.hi, one.lo + correction);
    const WideReal value =
        scaleByPowerOfTwo(factor * power, static_cast<int>(fpu::storeInteger(n)));
    // A small factor takes a low level below even the extended range.
    return value.hi == 0.0_x ? belowRange : value;
}

WideReal decibels(WideReal ratio)
{
    // ratio = m * 2^n with m in [sqrt(2)/2, sqrt(2)), so log2(m) lies in [-1/2, 1/2).
    int n = binaryExponent(ratio.hi);
    WideReal m = scaleByPowerOfTwo(ratio, -n);
    if (m.hi < 0.70710678118654752440_x) {
        m = scaleByPowerOfTwo(m, 1);
        --n;
    }
    // Near 1 the logarithm of 1 + d, where FYL2XP1 keeps its relative accuracy; d = m - 1
    // exactly. Each carries the low part as the first term of its series.
    const WideReal d = fastTwoSum(m.hi - 1.0_x, m.lo);
    Extended log2m;
    if (d.hi > -0.25_x && d.hi < 0.25_x)
        log2m = fpu::yLog2XPlus1(1.0_x, d.hi) + d.lo / ((1.0_x + d.hi) * wide::ln2.hi);
    else
        log2m = fpu::log2(m.hi) + m.lo / (m.hi * wide::ln2.hi);
    return twoSum(static_cast<Extended>(n), log2m) * wide::twentyOverLog2Of10;
}

} // namespace levels
