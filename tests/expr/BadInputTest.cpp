// Any formula text ends in a value or in an error code with a position: random bytes,
// embedded end markers, deep nesting, very long texts, numbers and powers that overflow.
#include "tests/expr/Tables.h"

#include "expr/FormulaEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace flowkit;
using exprtest::evaluate;

namespace {

// The invariants every outcome keeps.
void expectSound(const std::string& formula, const Evaluation& r)
{
    // A value counts as success only if it is finite, so an overflow has to surface as an error
    // code and not as infinity or NaN.
    if (r.ok()) {
        EXPECT_TRUE(std::isfinite(r.value)) << formula.size();
        return;
    }
    EXPECT_TRUE(r.errorCode == errSyntax || r.errorCode == errCalc) << r.errorCode;
    EXPECT_GE(r.position, 0);
    // Equality is allowed: an error met at the end of the text has the text's length as its
    // position.
    EXPECT_LE(static_cast<std::size_t>(r.position), formula.size());
}

// Reserves the full length first, so that even 100,000 pieces are appended without reallocating.
std::string repeat(const std::string& piece, std::size_t n)
{
    std::string s;
    s.reserve(piece.size() * n);
    for (std::size_t i = 0; i < n; ++i)
        s += piece;
    return s;
}

TEST(BadInput, NestingUpToTheBoundEvaluates)
{
    const int depth = maxNesting - 1; // the whole formula is one level
    const std::string brackets = repeat("(", depth) + "1" + repeat(")", depth);
    const auto r = evaluate(brackets);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value, 1);

    // The innermost abs turns -2 into 2 and the outer ones leave it alone, so a wrong result would
    // point at the nesting and not at the arithmetic.
    const std::string calls = repeat("abs(", depth) + "-2" + repeat(")", depth);
    const auto c = evaluate(calls);
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(c.value, 2);
}

TEST(BadInput, NestingPastTheBoundIsASyntaxError)
{
    // One bracket more than the test above: with the level of the whole formula this makes
    // maxNesting + 1.
    const int depth = maxNesting;
    // The bound is met when the innermost "(" has been read with the token after it.
    const auto r = evaluate(repeat("(", depth) + "1" + repeat(")", depth));
    EXPECT_EQ(r.errorCode, errSyntax);
    // The position counts the characters read: all the brackets plus the one-character "1" after
    // them.
    EXPECT_EQ(r.position, depth + 1);
    EXPECT_EQ(r.limit, FormulaLimit::nesting);
    // Any other syntax error names no limit, one inside the bound included.
    EXPECT_EQ(evaluate(repeat("(", depth - 1) + "1").limit, FormulaLimit::none);
    // This one is also inside the bound but fails for a surplus comma, so the limit must stay
    // none.
    EXPECT_EQ(evaluate(repeat("sin(", depth - 1) + "1,").limit, FormulaLimit::none);
}

TEST(BadInput, HundredThousandNestedBrackets)
{
    const std::size_t n = 100000;
    // Even the shortest of these texts has 100,000 characters, so the length check refuses them
    // before the nesting can matter.
    for (const std::string& f : {repeat("(", n), repeat("(", n) + "1" + repeat(")", n),
                                 repeat("-(", n) + "1", repeat("%1[", n)}) {
        const auto r = evaluate(f, std::vector<double>{1.0});
        EXPECT_EQ(r.errorCode, errSyntax);
        EXPECT_EQ(r.position, 0) << "refused as longer than the 16-bit position";
    }
    // The deepest nesting a formula that is not refused can have.
    const std::string deep = repeat("(", FormulaEngine::maxFormulaLength);
    // The text is exactly as long as allowed, so it is read. Reading stops at the nesting bound,
    // after maxNesting brackets and one more bracket as the following token, far from the end of
    // the text.
    const auto r = evaluate(deep);
    EXPECT_EQ(r.errorCode, errSyntax);
    EXPECT_EQ(r.position, maxNesting + 1);
}

TEST(BadInput, TenThousandCallsDeep)
{
    // As deep as the 16-bit position allows; 10,000 calls deep is a text too long.
    const std::string f = repeat("sin(", 6000) + "1" + repeat(")", 6000);
    // 6000 * 4 + 1 + 6000 is 30,001 characters. If the limit were ever lowered below that, the
    // position check below would meet the length refusal instead, so this stops the test first.
    ASSERT_LE(f.size(), FormulaEngine::maxFormulaLength);
    const auto r = evaluate(f);
    EXPECT_EQ(r.errorCode, errSyntax);
    // Each "sin(" is four characters, and the token read after the last counted bracket is the
    // next "sin", three more.
    EXPECT_EQ(r.position, 4 * maxNesting + 3);
    const auto refused = evaluate(repeat("sin(", 10000) + "1" + repeat(")", 10000));
    EXPECT_EQ(refused.errorCode, errSyntax);
    EXPECT_EQ(refused.position, 0);
}

TEST(BadInput, LongFormulas)
{
    // Position 0 is the sign of a refusal for length: the digits themselves would make a
    // well-formed number.
    const auto refused = evaluate(std::string(40000, '1'));
    EXPECT_EQ(refused.errorCode, errSyntax);
    EXPECT_EQ(refused.position, 0);

    // 1+1+...+1 just below the limit: a long loop, no recursion.
    std::string sum = "1";
    // Each step adds two characters, so the loop stops when another "+1" would not fit. The length
    // is then odd and the number of ones is (length + 1) / 2: "1+1+1" has 5 characters and gives
    // 3.
    while (sum.size() + 2 <= FormulaEngine::maxFormulaLength)
        sum += "+1";
    const auto r = evaluate(sum);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value, static_cast<double>((sum.size() + 1) / 2));

    const std::string name(FormulaEngine::maxFormulaLength, 'x');
    // The unknown name fills the whole text, so its error position is the largest one a formula
    // can produce and must still fit in 16 bits.
    const auto n = evaluate(name);
    EXPECT_EQ(n.errorCode, errSyntax);
    EXPECT_EQ(n.position, static_cast<std::int16_t>(FormulaEngine::maxFormulaLength));

    // Without brackets, 10,000 chained powers do not run into the nesting bound; the overflow is
    // reported as a calculation error, not a syntax error.
    const std::string powers = repeat("2^", 10000) + "1";
    const auto p = evaluate(powers);
    EXPECT_EQ(p.errorCode, errCalc);
}

TEST(BadInput, EmbeddedEndMarkerAndNul)
{
    // Byte 1 ends the formula: "1+2" is evaluated and the unclosed bracket behind the marker is
    // not an error.
    const auto r = evaluate(std::string("1+2\x01") + "garbage(");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value, 3);
    // The explicit length keeps the NUL in the string; built from the literal alone it would stop
    // at "1+". Position 2 is where the second operand should start.
    const auto nul = evaluate(std::string("1+\0", 3));
    EXPECT_EQ(nul.errorCode, errSyntax);
    EXPECT_EQ(nul.position, 2);
    // A marker in first place leaves an empty formula, a syntax error at 0 that has nothing to do
    // with the length limit.
    const auto empty = evaluate(std::string(1, '\x01'));
    EXPECT_EQ(empty.errorCode, errSyntax);
    EXPECT_EQ(empty.position, 0);
}

TEST(BadInput, OverflowingNumbersAndExponents)
{
    for (const char* f : {"1e99999",
                          "1e2147483647",
                          "1e4294967295",
                          "9e999999999999",
                          "1e-99999",
                          "1e4294967296",
                          "0e99999",
                          ".0e99999",
                          "10^99999",
                          "(10^308)^2",
                          "exp(1e308)",
                          "exp(-1e308)",
                          "1e308^1e308",
                          "0.5^-1e308",
                          "2^0.5^1e308",
                          "%1^%1",
                          "%1 div 1",
                          "sqr(1e300)",
                          "1e308 * 1e308 - 1e308 * 1e308",
                          "sign(1e99999)",
                          "$FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"}) {
        // The argument is the largest finite double, so "%1^%1" overflows and "%1 div 1" goes far
        // beyond any built-in integer. Only the invariants are checked, not which of these texts
        // fail.
        const auto r = evaluate(f, std::vector<double>{1.7976931348623157e308});
        expectSound(f, r);
    }
}

TEST(BadInput, RandomBytes)
{
    // The fixed seed repeats the same run with a given standard library. The distributions, unlike
    // mt19937, are not specified exactly, so another library may produce other texts.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 60);
    for (int i = 0; i < 20000; ++i) {
        // Length 0 is in the range, so the empty formula is tried too.
        std::string f(static_cast<std::size_t>(length(random)), '\0');
        for (char& c : f)
            c = static_cast<char>(byte(random));
        expectSound(f, evaluate(f, std::vector<double>{2.0, -3.0}));
    }
}

TEST(BadInput, RandomFormulaPieces)
{
    // Random sequences of the language's own pieces reach far deeper than random bytes.
    const char* pieces[] = {
        "(",    ")",      ",",     "[",   "]",      "%",     "%0",     "%1",    "%2",    "1",
        "0",    "2.5",    "1e300", "-",   "+",      "*",     "/",      "^",     " ",     "<",
        ">",    "=",      "<=",    ">=",  "div",    " mod ", "and",    " or ",  "xor",   "pi",
        "e",    "$FF",    "sin(",  "ln(", "log(",   "min(",  "round(", "atan(", "sqrt(", "exp(",
        "cth(", "arcsh(", "frac(", "tg(", "1e-320", ".",     "0x",     "9e18"};
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(1, 30);
    // Counts the formulas that gave a value. Without a lower bound the test could pass while
    // nearly every formula failed early and the finite-value check was hardly used.
    int values = 0;
    for (int i = 0; i < 50000; ++i) {
        std::string f;
        for (int k = length(random); k > 0; --k)
            f += pieces[piece(random)];
        // Every second formula passes true as the last argument, so each setting gets 25,000
        // formulas.
        const auto r = evaluate(f, std::vector<double>{2.0, -3.0}, i % 2 == 1);
        expectSound(f, r);
        values += r.ok() ? 1 : 0;
    }
    EXPECT_GT(values, 100); // the generator does reach formulas that evaluate
}

} // namespace
