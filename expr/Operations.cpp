#include "Operations.h"

#include "X87.h"

namespace flowkit {

namespace {

// base ^ n by repeated squaring in extended precision, rounded to 64 bits once at the end.
// n = 0 gives 1 for every base, 0 included; 0 ^ -n divides by zero and is infinite.
double intPower(double base, std::int32_t n)
{
    Extended b = base;
    Extended r = 1.0L;
    std::int64_t m = n;
    if (m < 0) {
        b = 1.0L / b;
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

bool truth(double x)
{
    return x != 0.0;
}

} // namespace

std::int16_t combine(BinaryOp op, double& left, double right)
{
    const Extended l = left;
    switch (op) {
    case BinaryOp::less:
        left = left < right ? 1.0 : 0.0;
        return errNone;
    case BinaryOp::greater:
        left = left > right ? 1.0 : 0.0;
        return errNone;
    case BinaryOp::lessEqual:
        left = left <= right ? 1.0 : 0.0;
        return errNone;
    case BinaryOp::greaterEqual:
        left = left >= right ? 1.0 : 0.0;
        return errNone;
    case BinaryOp::equal:
        left = left == right ? 1.0 : 0.0;
        return errNone;
    case BinaryOp::add:
        return store(l + right, left);
    case BinaryOp::subtract:
        return store(l - right, left);
    case BinaryOp::multiply:
        return store(l * right, left);
    case BinaryOp::divide:
        if (right == 0.0)
            return errCalc;
        return store(l / right, left);
    case BinaryOp::intDivide:
    case BinaryOp::modulo: {
        // Both operands rounded to 64-bit integers (ties to even), the right one first; a
        // truncating division.
        bool ok = false;
        const std::int64_t r = roundToInt64(right, ok);
        if (!ok || r == 0)
            return errCalc;
        const std::int64_t n = roundToInt64(left, ok);
        if (!ok)
            return errCalc;
        // r = -1 is taken apart: the one quotient (-2^63 div -1) that leaves the range is
        // negated as an extended real. The quotient is an integer, and the integer 0 is +0:
        // n = 0 (0 div -1, 0.4 div -1) is kept out of that negation, which would give -0.
        // (0.0L - n is no way round it: GCC folds it into -n.)
        if (op == BinaryOp::intDivide)
            left = r == -1 && n != 0 ? static_cast<double>(-static_cast<Extended>(n))
                                     : static_cast<double>(n / r);
        else
            left = r == -1 ? 0.0 : static_cast<double>(n % r);
        return errNone;
    }
    case BinaryOp::logicAnd:
        left = truth(left) && truth(right) ? 1.0 : 0.0;
        return errNone;
    case BinaryOp::logicOr:
        left = truth(left) || truth(right) ? 1.0 : 0.0;
        return errNone;
    case BinaryOp::logicXor:
        left = truth(left) != truth(right) ? 1.0 : 0.0;
        return errNone;
    }
    return errNone;
}

std::int16_t power(double& base, double exponent)
{
    const bool whole = std::nearbyint(exponent) == exponent;
    if (!whole && base <= 0.0)
        return errCalc; // (-8)^(1/3), 0^0.5: not computed
    // A whole exponent in the signed 32-bit range: repeated squaring.
    if (whole && exponent >= INT32_MIN && exponent <= INT32_MAX) {
        const double r = intPower(base, static_cast<std::int32_t>(exponent));
        if (!std::isfinite(r))
            return errCalc;
        base = r;
        return errNone;
    }
    if (base == 0.0 && exponent > 0.0) {
        base = 0.0;
        return errNone;
    }
    return store(exponential(exponent * fpu::active::naturalLog(base)), base);
}

} // namespace flowkit
