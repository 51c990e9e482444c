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

// left := left op right.
std::int16_t combine(BinaryOp op, double& left, double right);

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
