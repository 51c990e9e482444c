// The thirty functions, how a call is read, and the operations they share.
// Arguments and results are 64-bit reals; each function computes in extended precision
// with the processor's operations (X87.h) and rounds once, when it stores its result.
#include "TKMathEval.h"

#include "X87.h"

#include <array>
#include <cmath>
#include <numbers>

namespace flowkit {

namespace {

// Function codes: a function is selected by its place in the table, 1 to 30.
enum FunctionCode : std::uint8_t
{
    fnCos = 1,
    fnSin,
    fnTg,
    fnCtg,
    fnArccos,
    fnArcsin,
    fnArctg,
    fnArcctg,
    fnAtan,
    fnCh,
    fnSh,
    fnTh,
    fnCth,
    fnArcch,
    fnArcsh,
    fnArcth,
    fnArccth,
    fnLog,
    fnLg,
    fnLn,
    fnExp,
    fnSqr,
    fnSqrt,
    fnAbs,
    fnSign,
    fnRound,
    fnFrac,
    fnTrunc,
    fnMin,
    fnMax,
};

constexpr std::array<std::string_view, 30> functionNames = {
    "cos", "sin", "tg",   "ctg",   "arccos", "arcsin", "arctg",  "arcctg", "atan", "ch",
    "sh",  "th",  "cth",  "arcch", "arcsh",  "arcth",  "arccth", "log",    "lg",   "ln",
    "exp", "sqr", "sqrt", "abs",   "sign",   "round",  "frac",   "trunc",  "min",  "max",
};

// The logarithm base of "ln" and the inverse hyperbolic functions: the extended number
// nearest to the decimal 2.718281828459045 (not the one nearest to e).
constexpr Extended logBaseL = 2.718281828459045L;
static_assert(logBaseL != std::numbers::e_v<Extended>);

// A 64-bit real held as such: the rounding the table asks for ("E held as a 64-bit real").
Extended held(Extended x)
{
    return static_cast<double>(x);
}

} // namespace

std::uint8_t TKMathEval::functionCode(std::string_view name)
{
    for (std::size_t i = 0; i < functionNames.size(); ++i)
        if (functionNames[i] == name)
            return static_cast<std::uint8_t>(i + 1);
    return 0;
}

Extended TKMathEval::exponential(Extended x)
{
    if (std::isnan(x))
        return x;
    if (std::isinf(x))
        return x > 0 ? x : 0.0L;
    // e^x = 2^t with t = x log2 e, split as 2^(t - n) 2^n, n = t rounded toward minus
    // infinity: 0 <= t - n < 1 is exact, and the scaling by 2^n is exact.
    const Extended t = x * fpu::active::log2OfE();
    const Extended n = std::floor(t);
    return fpu::active::scale(fpu::active::powerOfTwoFraction(t - n), n);
}

Extended TKMathEval::tangent(Extended x)
{
    return fpu::active::partialTangent(x);
}

Extended TKMathEval::cotangent(Extended x)
{
    return 1.0L / fpu::active::partialTangent(x);
}

Extended TKMathEval::arcTan2(Extended y, Extended x)
{
    return fpu::active::arcTangent(y, x);
}

Extended TKMathEval::logBase(Extended b, Extended x)
{
    return fpu::active::log2(x) / fpu::active::log2(b);
}

// Reads one more argument after a ",": nextToken, then a whole comparison.
bool TKMathEval::readFurtherArgument(double& value)
{
    nextToken();
    parseComparison(value);
    return !failed();
}

/* call -> name "(" comparison { "," comparison } ")"    (the name is current) */
void TKMathEval::callFunction(double& value, std::uint8_t code)
{
    nextToken();
    if (!tokenIs("(")) {
        errorCode = errSyntax;
        return;
    }
    nextToken();
    parseComparison(value);
    if (failed())
        return;
    const double x = value;
    double y = 0.0;
    double step = 1.0;
    switch (code) {
    case fnAtan:
    case fnLog:
        if (!tokenIs(",")) {
            errorCode = errSyntax;
            return;
        }
        if (!readFurtherArgument(y))
            return;
        break;
    case fnRound:
    case fnFrac:
    case fnTrunc:
        if (tokenIs(",") && !readFurtherArgument(step))
            return;
        break;
    case fnMin:
    case fnMax:
        while (tokenIs(",")) {
            if (!readFurtherArgument(y))
                return;
            if (code == fnMin ? value > y : value < y)
                value = y;
        }
        break;
    default:
        break; // one argument; a "," after it fails at the ")" test
    }

    Extended r = value;
    if (!computeFunction(code, x, y, step, r)) {
        errorCode = errCalc; // the domain test comes before the ")" test
        return;
    }
    if (!store(r, value))
        return;
    if (!tokenIs(")"))
        errorCode = errSyntax;
}

// The domain test and the value of function `code`. False when the arguments lie outside
// the domain, or where the processor has no value: an angle of 2^63 or more, a quotient
// that cannot be rounded to 64 bits, an intermediate E that is not finite.
bool TKMathEval::computeFunction(std::uint8_t code, double x, double y, double step,
                                 Extended& r) const
{
    namespace op = fpu::active;
    const Extended k = angleFactor;
    const Extended ex = x;
    switch (code) {
    case fnCos:
    case fnSin:
    case fnTg:
    case fnCtg: {
        const Extended angle = ex * k;
        if (!fpu::reducibleAngle(angle))
            return false;
        if (code == fnCos)
            r = op::cosine(angle);
        else if (code == fnSin)
            r = op::sine(angle);
        else if (code == fnTg) {
            if (op::cosine(angle) == 0.0L)
                return false;
            r = tangent(angle);
        } else {
            if (op::sine(angle) == 0.0L)
                return false;
            r = cotangent(angle);
        }
        return true;
    }
    case fnArccos:
    case fnArcsin: {
        if (x > 1.0 || x < -1.0)
            return false;
        const Extended root = op::squareRoot(1.0L - ex * ex);
        r = (code == fnArccos ? arcTan2(root, ex) : arcTan2(ex, root)) / k;
        return true;
    }
    case fnArctg:
        r = arcTan2(ex, 1.0L) / k;
        return true;
    case fnArcctg:
        r = arcTan2(1.0L, ex) / k;
        return true;
    case fnAtan:
        r = arcTan2(ex, y) / k;
        return true;
    case fnCh:
    case fnSh:
    case fnTh:
    case fnCth: {
        if (code == fnCth && x == 0.0)
            return false;
        const bool half = code == fnCh || code == fnSh;
        const Extended e = held(exponential(half ? ex : ex * 2.0L));
        if (!std::isfinite(e))
            return false;
        if (code == fnCh)
            r = (e + 1.0L / e) / 2.0L;
        else if (code == fnSh)
            r = (e - 1.0L / e) / 2.0L;
        else if (code == fnTh)
            r = (e - 1.0L) / (e + 1.0L);
        else
            r = (e + 1.0L) / (e - 1.0L);
        return true;
    }
    case fnArcch:
        if (x < 1.0)
            return false;
        r = logBase(logBaseL, ex + op::squareRoot(ex * ex - 1.0L));
        return true;
    case fnArcsh:
        r = logBase(logBaseL, ex + op::squareRoot(ex * ex + 1.0L));
        return true;
    case fnArcth:
        if (x >= 1.0 || x <= -1.0)
            return false;
        r = logBase(logBaseL, (1.0L + ex) / (1.0L - ex)) / 2.0L;
        return true;
    case fnArccth:
        if (x >= -1.0 && x <= 1.0)
            return false;
        r = logBase(logBaseL, (ex + 1.0L) / (ex - 1.0L)) / 2.0L;
        return true;
    case fnLog:
        if (x <= 0.0 || y <= 0.0)
            return false;
        r = logBase(ex, y);
        return true;
    case fnLg:
        if (x <= 0.0)
            return false;
        r = logBase(10.0L, ex);
        return true;
    case fnLn:
        if (x <= 0.0)
            return false;
        r = logBase(logBaseL, ex);
        return true;
    case fnExp:
        r = exponential(ex);
        return true;
    case fnSqr:
        r = ex * ex;
        return true;
    case fnSqrt:
        if (x < 0.0)
            return false;
        r = op::squareRoot(ex);
        return true;
    case fnAbs:
        r = x < 0.0 ? -ex : ex;
        return true;
    case fnSign:
        r = x < 0.0 ? -1.0L : x > 0.0 ? 1.0L : ex;
        return true;
    case fnRound:
    case fnTrunc: {
        const Extended t = ex / step;
        bool ok = false;
        const std::int64_t whole = code == fnRound ? roundToInt64(t, ok) : truncToInt64(t, ok);
        if (!ok)
            return false;
        r = static_cast<Extended>(whole) * step;
        return true;
    }
    case fnFrac: {
        const Extended t = ex / step;
        r = (t - std::trunc(t)) * step;
        return true;
    }
    case fnMin:
    case fnMax:
        return true; // r already holds the value the loop kept
    default:
        return false;
    }
}

} // namespace flowkit
