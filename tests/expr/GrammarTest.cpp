// The seven levels, the powers, the constants and the plain arguments, as tables
// of values and of (error code, reported position).
#include "tests/expr/Tables.h"

#include <cmath>
#include <limits>
#include <numbers>

using namespace flowkit;
using namespace exprtest;

namespace {

TEST(Grammar, PrecedenceAndAssociativity)
{
    expectValues({
        {"2+3*4", 14},   {"(2+3)*4", 20}, {"2^3^2", 64},      {"-2^2", 4},       {"2^(-1)", 0.5},
        {"2 div -3", 0}, {"2 < -3", 0},   {"1 + 2 and 3", 2}, {"-1 and 1", -1},  {"0 or 0.5", 1},
        {"3 xor 4", 0},  {"0 xor 4", 1},  {"0 and 1", 0},     {"10 - 4 - 3", 3}, {"64 / 4 / 2", 8},
        {"+5", 5},       {"-(-3)", 3},    {"2*(-3)", -6},     {"1 < 2 = 1", 1},  {"((((7))))", 7},
    });
}

TEST(Grammar, Comparisons)
{
    expectValues({
        {"3 <= 3", 1},
        {"3 >= 4", 0},
        {"3 = 3.0", 1},
        {"1 < 2 < 3", 1},
        {"3 > 2 > 1", 0},
        {"2 < 1", 0},
        {"1 + 1 = 2", 1},
        // 0.1 + 0.2 is rounded to 64 bits before the comparison.
        {"0.1 + 0.2 = 0.3", 1},
    });
}

TEST(Grammar, DivAndMod)
{
    expectValues({
        {"7 div 2", 3},
        {"-7 div 2", -3},
        {"7.5 div 2", 4},
        {"6.5 div 1", 6},
        {"7 mod 2", 1},
        {"-7 mod 2", -1},
        {"7 mod -2", 1},
        {"7 div 2.5", 3}, // 2.5 rounds to 2
        {"7 DIV 2", 3},   // names are lowered
        {"-2^63 div -1", 9223372036854775808.0},
        {"-2^63 mod -1", 0},
        // The quotient is an integer: 0 is +0, never -0 (compared bit for bit).
        {"0 div -1", 0.0},
        {"0.4 div -1", 0.0},
        {"-0.4 div 1", 0.0},
        {"0 div -5", 0.0},
        {"0 mod -1", 0.0},
        {"-4 mod 2", 0.0},
        {"atan(0 div -1, -1)", std::numbers::pi},
        {"1 div -1", -1},
    });
    expectErrors({
        {"5 mod 0.4", errCalc, 9},
        {"5 div 0", errCalc, 7},
        {"1e300 div 2", errCalc, 11},
        {"2 div 1e300", errCalc, 11},
    });
}

TEST(Grammar, Powers)
{
    expectValues({
        {"(-8)^3", -512},
        {"0^2", 0},
        {"5^0", 1},
        {"0^0", 1},
        {"2^10", 1024},
        {"2^(-2)", 0.25},
        {"(-2)^(-3)", -0.125},
        {"4^0.5", 2},
        {"0.5^2147483647", 0},
        {"2^(-2147483648)", 0},
        {"1^1e300", 1},
        {"0^1e300", 0},
    });
    expectErrors({
        {"(-8)^(1/3)", errCalc, 10},
        {"0^0.5", errCalc, 5},
        // The loop goes on after a bad power: the next operand is read first.
        {"(-8)^0.5^2", errCalc, 10},
        {"0^(-1)", errCalc, 6},
        {"2^2147483647", errCalc, 12},
        {"(-2)^2147483648", errCalc, 15},
        {"0^(-1e300)", errCalc, 10},
        {"10^400", errCalc, 6},
        {"2^-1", errSyntax, 2},
        {"2^ -1", errSyntax, 3},
    });
}

TEST(Grammar, Numbers)
{
    expectValues({
        {"pi", std::numbers::pi},
        {"PI", std::numbers::pi},
        {"Pi", std::numbers::pi},
        {"e", std::numbers::e},
        {"E", std::numbers::e},
        {"$10", 16},
        {"0x1f", 31},
        {"$FF", 255},
        {"$FFFFFFFF", -1},
        {"$100000000", 0},
        {"$123456789", 0x23456789},
        {"$80000000", -2147483648.0},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"1E3", 1000},
        {"1 e 3", 1000},
        {"1e-99999", 0},
        // Read digit by digit (textToReal): not correctly rounded.
        {"0.3", 0.30000000000000004},
        {"0.00000005", 5.000000000000001e-8},
        {"99999999999999999999", 1.0000000000000002e20},
    });
    expectErrors({
        // A number beyond the 64-bit range: a calculation error just after its token.
        {"1e99999", errCalc, 7},
        {"1e99999 + 1", errCalc, 7},
        {"1 + 1e400", errCalc, 9},
        {std::string(400, '9'), errCalc, 400},
    });
}

TEST(Grammar, Overflow)
{
    expectErrors({
        {"1e308*10", errCalc, 8},
        {"1e308+1e308", errCalc, 11},
        {"-1e308-1e308", errCalc, 12},
        {"1e308/1e-10", errCalc, 11},
    });
    expectValues({{"1e-300*1e-300", 0}});
    // Each stored step is looked at: the overflow of 1e308*10 is not undone by "/100".
    expectErrors({{"1e308*10/100", errCalc, 9}});
}

TEST(Grammar, SyntaxErrors)
{
    expectErrors({
        {"", errSyntax, 0},       {"   ", errSyntax, 3},      {"2 3", errSyntax, 3},
        {"(2", errSyntax, 2},     {"2)", errSyntax, 2},       {"foo(1)", errSyntax, 3},
        {"2#", errSyntax, 1},     {"2+", errSyntax, 2},       {"2*-3", errSyntax, 2},
        {"2--3", errSyntax, 2},   {"2 and -3", errSyntax, 7}, {"3 <> 4", errSyntax, 4},
        {"3 == 4", errSyntax, 4}, {"1 ,2", errSyntax, 3},     {"--1", errSyntax, 1},
        {"()", errSyntax, 2},     {"[1]", errSyntax, 1},      {"div 2", errSyntax, 3},
        {"1e", errSyntax, 2},     {"1 e+", errSyntax, 4},     {".", errSyntax, 1},
        {"$", errSyntax, 1},      {"{", errSyntax, 0},        {"1 + {", errSyntax, 4},
    });
}

TEST(Grammar, ReportedPositions)
{
    // The characters the lexer had consumed when it stopped.
    expectErrors({
        {"1/0", errCalc, 3},
        {"1/0 + 5", errCalc, 6},
        {"2#", errSyntax, 1},
        {"", errSyntax, 0},
        {"2 3", errSyntax, 3},
        {"2+", errSyntax, 2},
        {"1/0   ", errCalc, 6},
        {"(1/0)", errCalc, 5},
        {"1/(2-2)", errCalc, 7},
    });
}

TEST(Grammar, Arguments)
{
    const std::vector<double> args = {3, 4};
    expectValues(
        {
            {"%1", 3},
            {"%2", 4},
            {"% 2", 4},
            {"%01", 3},
            {"%1 * %1 + %2 * %2", 25},
            {"%0", 0}, // lastResult: initialResult 0
            {"%00 + 1", 1},
            {"%1(1) + 1", 1}, // a parameter read of an unlinked input answers 0
        },
        args);
    expectErrors(
        {
            {"%3", errSyntax, 2},
            {"%99999999999999999999", errSyntax, 21},
            {"%x", errSyntax, 2},
            {"%1.5", errSyntax, 4},
            {"% -1", errSyntax, 3},
            {"%", errSyntax, 1},
            {"%1[0]", errCalc, 5}, // no array behind argument 1
            {"%1[0", errCalc, 4},  // the array is looked for before the "]"
            {"%1[0, 1]", errCalc, 5},
            {"%1[0, 1", errCalc, 5},
            {"%1[0 1]", errCalc, 6},
            {"%1(1", errSyntax, 4},
            {"%1[]", errSyntax, 4},
        },
        args);
}

TEST(Grammar, NonFiniteArgumentIsACalculationError)
{
    const std::vector<double> args = {std::numeric_limits<double>::infinity(),
                                      std::numeric_limits<double>::quiet_NaN()};
    expectErrors({{"%1", errCalc, 2}, {"1 + %2", errCalc, 6}}, args);
}

TEST(Grammar, IntPowerRoundsOnce)
{
    // 3^40 is exact in extended precision and rounded once to 64 bits.
    expectValues(
        {{"3^40", 12157665459056928801.0}, {"0^0", 1.0}, {"(-2)^3", -8.0}, {"2^(-1)", 0.5}});
    // 0 to a negative whole power divides by zero: no value.
    expectErrors({{"0^(-1)", errCalc, 6}});
}

} // namespace
