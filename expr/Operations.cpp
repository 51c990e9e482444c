#include "expr/Operations.h"

#include "core/ExtendedFunctions.h"

namespace flowkit {

namespace {

// base ^ n by repeated squaring in extended precision, rounded to 64 bits once at the end.
// n = 0 gives 1 for every base, 0 included; 0 ^ -n divides by zero and is infinite.
double intPower(double base, std::int32_t n)
{
    Extended b = base;
    Extended r = 1.0_x;
    std::int64_t m = n;
    if (m < 0) {
        b = 1.0_x / b;
        m = -m;
    }
    while (m != 0) {
        if ((m & 1) != 0)
            r *= b;
        m >>= 1;
        if (m != 0)
            b *= b;
    }
    return static_cast<double>(r);
}

} // namespace

bool isSmallWholeExponent(double exponent)
{
    return std::nearbyint(exponent) == exponent && exponent >= INT32_MIN && exponent <= INT32_MAX;
}

std::int16_t wholePower(double& base, std::int32_t exponent)
{
    const double r = intPower(base, exponent);
    if (!std::isfinite(r))
        return errCalc;
    base = r;
    return errNone;
}

std::int16_t power(double& base, double exponent)
{
    // A whole exponent in the signed 32-bit range: repeated squaring.
    if (isSmallWholeExponent(exponent))
        return wholePower(base, static_cast<std::int32_t>(exponent));
    if (std::nearbyint(exponent) != exponent && base <= 0.0)
        return errCalc; // (-8)^(1/3), 0^0.5: not computed
    if (base == 0.0 && exponent > 0.0) {
        base = 0.0;
        return errNone;
    }
    return store(exponential(exponent * fpu::naturalLog(base)), base);
}

} // namespace flowkit
