// The operators of the formula language on 64-bit reals, shared by the one-pass reading
// and the kept program so that both compute every value with the same instructions in the
// same order. Each works in extended precision and stores its result rounded to 64 bits;
// a stored result that is not finite is a calculation error. Internal to the engine.
#pragma once

#include "ErrorCode.h"
#include "Extended.h"
#include "Functions.h"

#include <cmath>
#include <cstdint>

namespace flowkit {

// The binary operators of levels 1, 2, 3 and 6.
enum class BinaryOp : std::uint8_t
{
    less,
    greater,
    lessEqual,
    greaterEqual,
    equal,
    add,
    subtract,
    multiply,
    divide,
    intDivide,
    modulo,
    logicAnd,
    logicOr,
    logicXor,
};

// value := x rounded to 64 bits, unless that is not finite (a calculation error).
inline std::int16_t store(Extended x, double& value)
{
    const double rounded = static_cast<double>(x);
    if (!std::isfinite(rounded))
        return errCalc;
    value = rounded;
    return errNone;
}

// left := left op right; left is left alone when the operation fails.
inline std::int16_t combine(BinaryOp op, double& left, double right)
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
        left = (left != 0.0) && (right != 0.0) ? 1.0 : 0.0;
        return errNone;
    case BinaryOp::logicOr:
        left = (left != 0.0) || (right != 0.0) ? 1.0 : 0.0;
        return errNone;
    case BinaryOp::logicXor:
        left = (left != 0.0) != (right != 0.0) ? 1.0 : 0.0;
        return errNone;
    }
    return errNone;
}

// base := base ^ exponent, including the test that a base <= 0 takes only whole
// exponents.
std::int16_t power(double& base, double exponent);

// value := the function f of x and y (the second argument or the step), k the angle
// factor: the domain test, then the routine, rounded once.
inline std::int16_t callFunction(const FunctionEntry& f, double x, double y, Extended k,
                                 double& value)
{
    if (f.outside != nullptr && f.outside(x, y, k))
        return errCalc;
    return store(f.routine(x, y, k), value);
}

} // namespace flowkit
