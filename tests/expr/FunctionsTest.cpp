// The thirty functions, how their calls are read, their domains and the
// positions of their errors.
#include "tests/expr/Tables.h"

#include <cmath>
#include <cstring>
#include <numbers>

using namespace flowkit;
using namespace exprtest;

namespace {

constexpr double pi = std::numbers::pi;

struct NearRow
{
    std::string formula;
    double value; // within one unit in the last place
};

// For results that need not match the expected double exactly. The ASSERT leaves only this helper
// at the first formula that fails to evaluate, so the rows after it go unchecked while the calling
// test carries on.
void expectNear(const std::vector<NearRow>& rows, bool degrees = false)
{
    for (const auto& row : rows) {
        const auto r = evaluate(row.formula, {}, degrees);
        ASSERT_TRUE(r.ok()) << "'" << row.formula << "'";
        // The tolerance is the gap from the expected value to the next double above it, so it
        // scales with the row: 2^-52 for 1, but 2^-53 for 0.5.
        const double ulp = std::nextafter(row.value, INFINITY) - row.value;
        EXPECT_NEAR(r.value, row.value, ulp) << "'" << row.formula << "'";
    }
}

TEST(Functions, Names)
{
    // Each of the thirty names calls its function: no syntax error at the name.
    const char* names[] = {
        "cos", "sin", "tg",   "ctg",   "arccos", "arcsin", "arctg",  "arcctg", "atan", "ch",
        "sh",  "th",  "cth",  "arcch", "arcsh",  "arcth",  "arccth", "log",    "lg",   "ln",
        "exp", "sqr", "sqrt", "abs",   "sign",   "round",  "frac",   "trunc",  "min",  "max"};
    for (const char* name : names) {
        // One argument text serves all the names. With 0.5 and 2 every function of two arguments
        // has a value, while the others must fail, some at the comma and some, such as arcch,
        // possibly on the domain of 0.5.
        const auto r = evaluate(std::string(name) + "(0.5, 2)");
        const bool takesTwo = std::string(name) == "atan" || std::string(name) == "log" ||
                              std::string(name) == "round" || std::string(name) == "frac" ||
                              std::string(name) == "trunc" || std::string(name) == "min" ||
                              std::string(name) == "max";
        if (takesTwo)
            EXPECT_TRUE(r.ok()) << name;
        else // read up to the "," after the one argument, not refused at the name
            EXPECT_NE(r.position, static_cast<std::int16_t>(std::strlen(name))) << name;
    }
    // No prefix matching and no other names: a syntax error at the name.
    for (const char* other : {"sinx", "sin2", "sqrtx", "Sin2", "arc"}) {
        const auto r = evaluate(std::string(other) + "(1)");
        EXPECT_EQ(r.errorCode, errSyntax) << other;
        EXPECT_EQ(r.position, static_cast<std::int16_t>(std::strlen(other))) << other;
    }
}

TEST(Functions, CallsAreReadCaseInsensitively)
{
    // min and max take one argument or more, and an argument may be a whole expression: "1 < 2"
    // yields 1, so the smaller of it and 0 is 0.
    expectValues({
        {"SIN(0)", 0},
        {"Cos(0)", 1},
        {"sin (0)", 0},
        {"sin( 0 )", 0},
        {"max(1, 2) + 1", 3},
        {"sqrt(sqrt(16))", 2},
        {"min(3)", 3},
        {"max(1, 5, 2)", 5},
        {"min(4, -1, 7)", -1},
        {"max(2, 2.0, 1)", 2},
        {"min(1 < 2, 0)", 0},
    });
}

TEST(Functions, Trigonometry)
{
    // atan takes the ordinate first, so (1, -1) lies in the second quadrant and gives 3*pi/4.
    // arcctg runs from 0 to pi, which is why -1 gives 3*pi/4 and not -pi/4. The last row compares
    // a sine with itself: it fixes no value, only that 9.2e18, just under 2^63, still has one.
    expectValues({
        {"arctg(1)", pi / 4},
        {"arcctg(0)", pi / 2},
        {"arcctg(-1)", 3 * pi / 4},
        {"atan(1, -1)", 3 * pi / 4},
        {"atan(0, -1)", pi},
        {"atan(-1, 0)", -pi / 2},
        {"atan(0, 0)", 0},
        {"atan(1, 0)", pi / 2},
        {"arccos(-1)", pi},
        {"arccos(1)", 0},
        {"arcsin(1)", pi / 2},
        {"arcsin(0)", 0},
        {"cos(0)", 1},
        {"sin(0)", 0},
        {"tg(0)", 0},
        {"sin(pi/2)", 1},
        {"cos(pi)", -1},
        // 2^63 is the first angle the processor does not reduce.
        {"sin(9.2e18) = sin(9.2e18)", 1},
    });
    expectNear({
        {"sin(1)", 0.8414709848078965},
        {"cos(1)", 0.5403023058681398},
        {"tg(1)", 1.5574077246549023},
        {"ctg(1)", 0.6420926159343306},
        {"arcsin(0.5)", pi / 6},
        {"arccos(0.5)", pi / 3},
    });
}

TEST(Functions, TrigonometryInDegrees)
{
    // The angle factor works in both directions: sin turns 90 degrees into radians before the
    // sine, and arcsin turns pi/2 back into 90.
    expectValues(
        {
            {"sin(90)", 1},
            {"arcsin(1)", 90},
            {"atan(1, 1)", 45},
            {"cos(0)", 1},
            {"arctg(1)", 45},
            {"arccos(-1)", 180},
            // The hyperbolic functions ignore the angle factor.
            {"ch(0)", 1},
        },
        {}, true);
    expectNear({{"cos(60)", 0.5}, {"tg(45)", 1}}, true);
}

TEST(Functions, HyperbolicAndLogarithms)
{
    // log takes the base first: log(2, 8) is 3 because 2^3 = 8. A large negative exponent
    // underflows quietly to 0, so exp(-1e5) is a value and not an error.
    expectValues({
        {"arcch(1)", 0},
        {"log(2, 8)", 3},
        {"lg(1000)", 3},
        {"lg(1)", 0},
        {"ln(1)", 0},
        {"exp(0)", 1},
        {"ch(0)", 1},
        {"sh(0)", 0},
        {"th(0)", 0},
        {"th(-1000)", -1},
        {"arcsh(0)", 0},
        {"arcth(0)", 0},
        {"exp(-1e5)", 0},
        {"exp(1)", std::numbers::e},
    });
    // arccth(x) is ln((x + 1) / (x - 1)) / 2, which for 2 gives ln(3) / 2.
    expectNear({
        {"arccth(2)", std::log(3.0) / 2},
        {"ln(10)", std::numbers::ln10},
        {"exp(2)", 7.38905609893065},
        {"ch(1)", 1.5430806348152437},
        {"sh(1)", 1.1752011936438014},
        {"th(1)", 0.7615941559557649},
        {"cth(1)", 1.3130352854993312},
        {"arcch(2)", 1.3169578969248166},
        {"arcsh(1)", 0.881373587019543},
        {"arcth(0.5)", 0.5493061443340549},
        {"log(10, 2)", 0.3010299956639812},
    });
}

TEST(Functions, RoundingAndSteps)
{
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. The optional second argument
    // is a step: round(12.5, 5) rounds 12.5 / 5 = 2.5 to 2 and returns 2 * 5 = 10, and frac(7, 5)
    // is what remains after one step of 5. trunc cuts toward zero and frac keeps the sign.
    // frac(1e300) is 0, although round already fails at 1e19.
    expectValues({
        {"round(2.5)", 2},
        {"round(3.5)", 4},
        {"round(-2.5)", -2},
        {"round(12.5, 5)", 10},
        {"round(7, 5)", 5},
        {"round(0.126, 0.01)", 0.13},
        {"trunc(-2.7)", -2},
        {"trunc(7, 5)", 5},
        {"trunc(2.7)", 2},
        {"frac(-2.5)", -0.5},
        {"frac(7, 5)", 2},
        {"frac(1e300)", 0},
        {"frac(2.75)", 0.75},
        {"round(2^62)", 4611686018427387904.0},
        {"trunc(0 - 2^62 - 0.5)", -4611686018427387904.0},
    });
}

TEST(Functions, SignAbsSquares)
{
    // The last row shows that each root is rounded to 64 bits before the product: the square of
    // that double lies nearer to 2.0000000000000004 than to 2. Roots kept in extended precision
    // would give 2.
    expectValues({
        {"sign(0)", 0},
        {"sign(-3)", -1},
        {"sign(0.001)", 1},
        {"abs(-3)", 3},
        {"abs(3)", 3},
        {"sqr(-3)", 9},
        {"sqrt(0)", 0},
        {"sqrt(2) * sqrt(2)", 2.0000000000000004},
    });
    // 1e308 still fits a double, whose largest value is about 1.8e308; the square of 1e155 does
    // not.
    expectNear({{"sqr(1e154)", 1e308}});
}

// The bounds of arcth and arccth are themselves outside the domain, and log wants both its base
// and its argument above zero. In "ln(0, 1)" the surplus comma has been read, hence position 5,
// but the domain error takes precedence; with a valid argument, as in "sqrt(4, 5)", that comma is
// a syntax error.
TEST(Functions, DomainErrors)
{
    // A failed domain test is reported after the last argument's token, normally ")".
    expectErrors({
        {"ctg(0)", errCalc, 6},
        {"cth(0)", errCalc, 6},
        {"arccos(1.5)", errCalc, 11},
        {"arcsin(-2)", errCalc, 10},
        {"arcch(0.5)", errCalc, 10},
        {"arcth(1)", errCalc, 8},
        {"arcth(-1)", errCalc, 9},
        {"arccth(1)", errCalc, 9},
        {"arccth(0.5)", errCalc, 11},
        {"ln(0)", errCalc, 5},
        {"lg(-1)", errCalc, 6},
        {"log(0, 5)", errCalc, 9},
        {"log(2, 0)", errCalc, 9},
        {"sqrt(-0.01)", errCalc, 11},
        // Domain first, then the ")".
        {"sqrt(-1", errCalc, 7},
        {"ln(0, 1)", errCalc, 5},
    });
}

// Several rows sit on a limit. The cosine is asked for exactly -2^63, the first negative angle
// refused. round(1, 1e-300) fails although both arguments are ordinary numbers, because the
// quotient 1e300 is too large for an integer. log(1, 5) divides by the logarithm of 1, which is 0,
// and a step of 0 divides by zero as well.
TEST(Functions, ValuesBeyondTheRange)
{
    // Results the processor has no value for: calculation errors at the same position as a
    // domain error.
    expectErrors({
        {"exp(1000)", errCalc, 9},         {"ch(1000)", errCalc, 8},
        {"sh(-1000)", errCalc, 9},         {"ch(-1e5)", errCalc, 8}, // E held as 0: 1/E
        {"th(1000)", errCalc, 8},                                    // e^(2x) overflows
        {"cth(1e-20)", errCalc, 10},                                 // E held as 1: division by 0
        {"sqr(1e155)", errCalc, 10},       {"ctg(1e-320)", errCalc, 11},
        {"log(1, 5)", errCalc, 9},         {"round(1, 0)", errCalc, 11},
        {"frac(1, 0)", errCalc, 10},       {"trunc(1, 0)", errCalc, 11},
        {"round(1e19)", errCalc, 11},      {"trunc(-1e19)", errCalc, 12},
        {"round(1, 1e-300)", errCalc, 16}, {"arcsh(-1e10)", errCalc, 12},
        {"sin(1e19)", errCalc, 9},         {"cos(-9223372036854775808)", errCalc, 25},
        {"tg(1e300)", errCalc, 9},
    });
}

TEST(Functions, SyntaxErrors)
{
    // Too few arguments are noticed at the closing parenthesis, so "log(8)" reports 6, and too
    // many at the comma, so "round(1, 2, 3)" reports 11. pi and e are constants, not functions,
    // and the parenthesis after them is already the error.
    expectErrors({
        {"sinx(1)", errSyntax, 4},
        {"sin2(1)", errSyntax, 4},
        {"sin 1", errSyntax, 5},
        {"sin", errSyntax, 3},
        {"pi()", errSyntax, 3},
        {"e(1)", errSyntax, 2},
        {"log(8)", errSyntax, 6},
        {"atan(1)", errSyntax, 7},
        {"max(1, )", errSyntax, 8},
        {"sqrt(4", errSyntax, 6},
        {"sqrt(4, 5)", errSyntax, 7},
        // At the comma after the last argument the function takes.
        {"sin(1, 2)", errSyntax, 6},
        {"round(1, 2, 3)", errSyntax, 11},
        {"sin()", errSyntax, 5},
        {"sin(1))", errSyntax, 7},
        {"min(1,", errSyntax, 6},
        {"sin[1]", errSyntax, 4},
    });
}

TEST(Functions, SupportingOperations)
{
    // The exponential, the two-argument arctangent and the logarithm to a base, seen
    // through the functions that use them.
    expectValues({
        {"exp(0)", 1},
        {"exp(-1e300)", 0},
        {"exp(1)", std::numbers::e},
        {"atan(0, 0)", 0},
        {"atan(1, 0)", pi / 2},
        {"log(2, 8)", 3},
        {"tg(0)", 0},
        {"ctg(pi / 4)", 1},
    });
    // The counterpart of exp(-1e300) above: underflow gives 0, overflow has no value to give.
    expectErrors({{"exp(1e300)", errCalc, 10}});
}

} // namespace
