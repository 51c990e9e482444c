#include "expr/Functions.h"

#include "core/ExtendedFunctions.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace flowkit {

namespace {

namespace op = fpu;

// The logarithm base of "ln" and the inverse hyperbolic functions: the extended number
// nearest to the decimal 2.718281828459045, which is not the one nearest to e.
constexpr Extended logBaseL = 2.718281828459045_x;
static_assert(logBaseL != 0xa.df85458a2bb4a9bp-2_x); // e

// A value that is no value: the routine's result becomes a calculation error.
constexpr Extended noValue = std::numeric_limits<Extended>::quiet_NaN();

// E of the hyperbolic functions is held as a 64-bit real before it is used: rounded here.
Extended held(Extended x)
{
    return static_cast<double>(x);
}

// The angle of the point (x, y), in (-pi, pi]; y first.
Extended arcTan2(Extended y, Extended x)
{
    return op::arcTangent(y, x);
}

// log2 x divided by log2 b, each computed once.
Extended logBase(Extended b, Extended x)
{
    return op::log2(x) / op::log2(b);
}

// ---- Domain tests -------------------------------------------------------------------------

// The processor reduces angles below 2^63 only; beyond, sine and cosine have no value.
bool angleOutside(double x, double, Extended k)
{
    return !fpu::reducibleAngle(x * k);
}
bool tangentOutside(double x, double, Extended k)
{
    const Extended angle = x * k;
    return !fpu::reducibleAngle(angle) || op::cosine(angle) == 0.0_x;
}
bool cotangentOutside(double x, double, Extended k)
{
    const Extended angle = x * k;
    return !fpu::reducibleAngle(angle) || op::sine(angle) == 0.0_x;
}
bool beyondOne(double x, double, Extended)
{
    return x > 1.0 || x < -1.0;
}
bool isZero(double x, double, Extended)
{
    return x == 0.0;
}
bool belowOne(double x, double, Extended)
{
    return x < 1.0;
}
bool notInsideOne(double x, double, Extended)
{
    return x >= 1.0 || x <= -1.0;
}
bool notOutsideOne(double x, double, Extended)
{
    return x >= -1.0 && x <= 1.0;
}
bool notPositive(double x, double, Extended)
{
    return x <= 0.0;
}
bool eitherNotPositive(double x, double y, Extended)
{
    return x <= 0.0 || y <= 0.0;
}
bool negative(double x, double, Extended)
{
    return x < 0.0;
}

// ---- Routines -----------------------------------------------------------------------------

Extended cosine(double x, double, Extended k)
{
    return op::cosine(x * k);
}
Extended sine(double x, double, Extended k)
{
    return op::sine(x * k);
}
Extended tangent(double x, double, Extended k)
{
    return op::partialTangent(x * k);
}
Extended cotangent(double x, double, Extended k)
{
    return 1.0_x / op::partialTangent(x * k);
}
Extended arcCosine(double x, double, Extended k)
{
    const Extended ex = x;
    return arcTan2(op::squareRoot(1.0_x - ex * ex), ex) / k;
}
Extended arcSine(double x, double, Extended k)
{
    const Extended ex = x;
    return arcTan2(ex, op::squareRoot(1.0_x - ex * ex)) / k;
}
Extended arcTangent(double x, double, Extended k)
{
    return arcTan2(x, 1.0_x) / k;
}
Extended arcCotangent(double x, double, Extended k)
{
    return arcTan2(1.0_x, x) / k;
}
Extended arcTangentOf(double x, double y, Extended k)
{
    return arcTan2(x, y) / k;
}

// E for the hyperbolic functions: e^x (or e^(2x)) held as a 64-bit real.
Extended hyperbolicE(Extended x)
{
    return held(exponential(x));
}
Extended hyperbolicCosine(double x, double, Extended)
{
    const Extended e = hyperbolicE(x);
    return isFinite(e) ? (e + 1.0_x / e) / 2.0_x : noValue;
}
Extended hyperbolicSine(double x, double, Extended)
{
    const Extended e = hyperbolicE(x);
    return isFinite(e) ? (e - 1.0_x / e) / 2.0_x : noValue;
}
Extended hyperbolicTangent(double x, double, Extended)
{
    const Extended e = hyperbolicE(x * 2.0_x);
    return isFinite(e) ? (e - 1.0_x) / (e + 1.0_x) : noValue;
}
Extended hyperbolicCotangent(double x, double, Extended)
{
    const Extended e = hyperbolicE(x * 2.0_x);
    return isFinite(e) ? (e + 1.0_x) / (e - 1.0_x) : noValue;
}
Extended areaCosine(double x, double, Extended)
{
    const Extended ex = x;
    return logBase(logBaseL, ex + op::squareRoot(ex * ex - 1.0_x));
}
Extended areaSine(double x, double, Extended)
{
    const Extended ex = x;
    return logBase(logBaseL, ex + op::squareRoot(ex * ex + 1.0_x));
}
Extended areaTangent(double x, double, Extended)
{
    const Extended ex = x;
    return logBase(logBaseL, (1.0_x + ex) / (1.0_x - ex)) / 2.0_x;
}
Extended areaCotangent(double x, double, Extended)
{
    const Extended ex = x;
    return logBase(logBaseL, (ex + 1.0_x) / (ex - 1.0_x)) / 2.0_x;
}
Extended logarithm(double x, double y, Extended)
{
    return logBase(x, y); // the first argument is the base
}
Extended decimalLogarithm(double x, double, Extended)
{
    return logBase(10.0_x, x);
}
Extended naturalLogarithm(double x, double, Extended)
{
    return logBase(logBaseL, x);
}
Extended exponent(double x, double, Extended)
{
    return exponential(x);
}
Extended square(double x, double, Extended)
{
    const Extended ex = x;
    return ex * ex;
}
Extended squareRoot(double x, double, Extended)
{
    return op::squareRoot(x);
}
Extended absolute(double x, double, Extended)
{
    const Extended ex = x;
    return x < 0.0 ? -ex : ex;
}
Extended signOf(double x, double, Extended)
{
    return x < 0.0 ? -1.0_x : x > 0.0 ? 1.0_x : static_cast<Extended>(x); // 0 stays 0
}
// round, trunc: t = x / s converted to a 64-bit integer (no value beyond that range), then
// multiplied back by s in extended precision.
Extended roundStep(double x, double s, Extended)
{
    bool ok = false;
    const std::int64_t whole = roundToInt64(static_cast<Extended>(x) / s, ok);
    return ok ? static_cast<Extended>(whole) * s : noValue;
}
Extended truncStep(double x, double s, Extended)
{
    bool ok = false;
    const std::int64_t whole = truncToInt64(static_cast<Extended>(x) / s, ok);
    return ok ? static_cast<Extended>(whole) * s : noValue;
}
// frac truncates in extended precision without an integer, so it works for any quotient.
Extended fracStep(double x, double s, Extended)
{
    const Extended t = static_cast<Extended>(x) / s;
    return (t - truncate(t)) * s;
}
// min, max: the value kept by the argument loop.
Extended kept(double x, double, Extended)
{
    return x;
}
bool smaller(double kept, double y)
{
    return kept > y;
}
bool larger(double kept, double y)
{
    return kept < y;
}

using Form = ArgumentForm;

// In the order of the function codes 1 to 30.
constexpr std::array<FunctionEntry, 30> functions = {{
    {"cos", Form::one, angleOutside, cosine, nullptr},
    {"sin", Form::one, angleOutside, sine, nullptr},
    {"tg", Form::one, tangentOutside, tangent, nullptr},
    {"ctg", Form::one, cotangentOutside, cotangent, nullptr},
    {"arccos", Form::one, beyondOne, arcCosine, nullptr},
    {"arcsin", Form::one, beyondOne, arcSine, nullptr},
    {"arctg", Form::one, nullptr, arcTangent, nullptr},
    {"arcctg", Form::one, nullptr, arcCotangent, nullptr},
    {"atan", Form::two, nullptr, arcTangentOf, nullptr},
    {"ch", Form::one, nullptr, hyperbolicCosine, nullptr},
    {"sh", Form::one, nullptr, hyperbolicSine, nullptr},
    {"th", Form::one, nullptr, hyperbolicTangent, nullptr},
    {"cth", Form::one, isZero, hyperbolicCotangent, nullptr},
    {"arcch", Form::one, belowOne, areaCosine, nullptr},
    {"arcsh", Form::one, nullptr, areaSine, nullptr},
    {"arcth", Form::one, notInsideOne, areaTangent, nullptr},
    {"arccth", Form::one, notOutsideOne, areaCotangent, nullptr},
    {"log", Form::two, eitherNotPositive, logarithm, nullptr},
    {"lg", Form::one, notPositive, decimalLogarithm, nullptr},
    {"ln", Form::one, notPositive, naturalLogarithm, nullptr},
    {"exp", Form::one, nullptr, exponent, nullptr},
    {"sqr", Form::one, nullptr, square, nullptr},
    {"sqrt", Form::one, negative, squareRoot, nullptr},
    {"abs", Form::one, nullptr, absolute, nullptr},
    {"sign", Form::one, nullptr, signOf, nullptr},
    {"round", Form::optionalStep, nullptr, roundStep, nullptr},
    {"frac", Form::optionalStep, nullptr, fracStep, nullptr},
    {"trunc", Form::optionalStep, nullptr, truncStep, nullptr},
    {"min", Form::oneOrMore, nullptr, kept, smaller},
    {"max", Form::oneOrMore, nullptr, kept, larger},
}};

} // namespace

const FunctionEntry* findFunction(std::string_view name)
{
    for (const FunctionEntry& f : functions)
        if (f.name == name)
            return &f;
    return nullptr;
}

Extended exponential(Extended x)
{
    if (isNaN(x))
        return x;
    if (isInfinite(x))
        return x > 0 ? x : 0.0_x;
    // e^x = 2^t with t = x log2 e, split as 2^(t - n) 2^n, n = t rounded toward minus
    // infinity: 0 <= t - n < 1 is exact, and the scaling by 2^n is exact.
    const Extended t = x * op::log2OfE();
    // n is t rounded to the nearest integer, one less where that rounded up: the same
    // integer as floor(t), sign of zero included, without switching the processor's
    // rounding mode to downward and back. n - 1 is exact: below 2^63 in magnitude a whole
    // number has bits to spare, and from there on t is whole already.
    Extended n = roundHalfEven(t);
    if (n > t)
        n -= 1.0_x;
    const Extended f = op::powerOfTwoFraction(t - n); // in [1, 2]
    // Where 2^n and the result are normal extended numbers, f times 2^n is exact, as the
    // scaling instruction is, and faster; elsewhere the instruction takes the edge cases.
    // n goes to int by way of a 64-bit real (exact: a whole number far below 2^53): the
    // direct conversion switches the processor's rounding mode and back, which stalls.
    if (n > -16300.0_x && n < 16300.0_x)
        return f * powerOfTwo(static_cast<int>(static_cast<double>(n)));
    return op::scale(f, n);
}

} // namespace flowkit
