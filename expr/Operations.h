// The operators of the formula language on 64-bit reals, shared by the one-pass reading
// and the kept program so that both compute every value with the same instructions in the
// same order. Each works in extended precision and stores its result rounded to 64 bits;
// a stored result that is not finite is a calculation error. Internal to the engine.
#pragma once

#include "core/Extended.h"
#include "expr/ErrorCode.h"
#include "expr/Functions.h"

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

// errNone for a finite value, errCalc for one that is not (beyond the 64-bit range).
inline std::int16_t finiteResult(double x)
{
    return std::isfinite(x) ? errNone : errCalc;
}

// value := x unless x is not finite (a calculation error).
inline std::int16_t keepFinite(double x, double& value)
{
    if (const std::int16_t code = finiteResult(x); code != errNone)
        return code;
    value = x;
    return errNone;
}

// The four operations of arithmetic as the processor does them: both 64-bit operands
// loaded into extended registers, the operation rounded to the 64-bit significand, the
// result stored rounded to 64 bits. Each is three x87 instructions working on the operands
// where they lie in memory, so that a result goes from one operation to the next through
// one store. `out` may be an operand.
namespace arithmetic {

#ifdef VIBROCONV_SOFT_EXTENDED

inline void add(const double& a, const double& b, double& out)
{
    out = static_cast<double>(Extended(a) + Extended(b));
}
inline void subtract(const double& a, const double& b, double& out)
{
    out = static_cast<double>(Extended(a) - Extended(b));
}
inline void multiply(const double& a, const double& b, double& out)
{
    out = static_cast<double>(Extended(a) * Extended(b));
}
inline void divide(const double& a, const double& b, double& out)
{
    out = static_cast<double>(Extended(a) / Extended(b));
}

#else

// FLD, the operation with its memory operand, FST. The result stays on the register stack as
// an output of its own, so the compiler knows a value is pushed (with eight values of its
// own live it makes room, where a bare push would overflow the stack and load a NaN) and
// pops it after.
inline void add(const double& a, const double& b, double& out)
{
    Extended pushed;
    __asm__("fldl %2\n\tfaddl %3\n\tfstl %0" : "=m"(out), "=t"(pushed) : "m"(a), "m"(b));
}
inline void subtract(const double& a, const double& b, double& out)
{
    Extended pushed;
    __asm__("fldl %2\n\tfsubl %3\n\tfstl %0" : "=m"(out), "=t"(pushed) : "m"(a), "m"(b));
}
inline void multiply(const double& a, const double& b, double& out)
{
    Extended pushed;
    __asm__("fldl %2\n\tfmull %3\n\tfstl %0" : "=m"(out), "=t"(pushed) : "m"(a), "m"(b));
}
inline void divide(const double& a, const double& b, double& out)
{
    Extended pushed;
    __asm__("fldl %2\n\tfdivl %3\n\tfstl %0" : "=m"(out), "=t"(pushed) : "m"(a), "m"(b));
}

#endif

} // namespace arithmetic

// out := a / b. A divisor of 0 is a calculation error, found before anything is computed;
// so is a quotient beyond the 64-bit range. `out` may be an operand.
inline std::int16_t quotient(const double& a, const double& b, double& out)
{
    if (b == 0.0)
        return errCalc;
    arithmetic::divide(a, b, out);
    return finiteResult(out);
}

// left := left op right; left is left alone when the operation fails.
inline std::int16_t combine(BinaryOp op, double& left, double right)
{
    double result = 0.0;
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
        arithmetic::add(left, right, result);
        return keepFinite(result, left);
    case BinaryOp::subtract:
        arithmetic::subtract(left, right, result);
        return keepFinite(result, left);
    case BinaryOp::multiply:
        arithmetic::multiply(left, right, result);
        return keepFinite(result, left);
    case BinaryOp::divide: {
        const std::int16_t code = quotient(left, right, result);
        if (code == errNone)
            left = result;
        return code;
    }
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

// Whether `power` takes the exponent as a whole number in the signed 32-bit range, which it
// raises the base to by repeated squaring in wholePower.
bool isSmallWholeExponent(double exponent);

// base := base ^ exponent by repeated squaring in extended precision, rounded once; what
// `power` does for such an exponent.
std::int16_t wholePower(double& base, std::int32_t exponent);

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
