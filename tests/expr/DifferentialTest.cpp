// The compiled program against the one-pass reading on generated formulas and arguments: the
// same values bit for bit, the same error codes and positions, the same argument reads in
// the same order, evaluation after evaluation.
#include "core/TArrayValue.h"
#include "core/TMatrixValue.h"
#include "expr/FormulaEngine.h"
#include "tests/support/Emulation.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string>
#include <vector>

using namespace flowkit;

using vibroconv::testing::randomCases;

namespace {

// How a generated argument answers.
enum class Answer
{
    // The test casts pick(5) to this type, so the values must stay contiguous from 0 and a new one
    // needs a larger bound there.
    real,     // a real from the list
    text,     // a number text
    empty,    // an empty record (0.0)
    passedOn, // an error passed on by the provider
    infinite, // a value beyond the range
};

// A provider whose answers depend only on its set-up, so that two copies answer both
// readings alike; it logs every request.
class Provider final : public ArgumentSource
{
public:
    Provider() : matrix(3, 4)
    {
        // The items are -1, 0.25, 1.5, 2.75 and 4. Generated index expressions often fall outside
        // 0 to 4, so failing reads are compared as well as good ones.
        array.items.resize(5);
        for (std::size_t i = 0; i < array.items.size(); ++i)
            makeReal(array.items[i], static_cast<double>(i) * 1.25 - 1);
        TData item;
        makeReal(item, 7.5);
        matrix.setItem(1, 1, item);
        makeString(item, "12");
        matrix.setItem(2, 3, item);
        // A number text beyond the range of a double: textToReal reads "1e400" as infinity, so an
        // element can overflow just as an argument can.
        makeString(item, "1e400");
        matrix.setItem(0, 2, item);
    }

    TData pull(std::size_t index) override
    {
        // Logged before the answer is chosen, so requests answered with an error or an empty
        // record count in the comparison too.
        note('p', index);
        TData d;
        const double x = index < values.size() ? values[index] : 0.0;
        switch (index < answers.size() ? answers[index] : Answer::empty) {
        case Answer::real:
            makeReal(d, x);
            break;
        case Answer::text:
            // std::to_string writes six decimals, so -12.3456789 is answered as "-12.345679". The
            // rounding does no harm, as both providers answer with the same text.
            makeString(d, std::to_string(x));
            break;
        case Answer::empty:
            break;
        case Answer::passedOn:
            d.strValue = "MathEval Exception";
            d.intValue = passedCode;
            break;
        case Answer::infinite:
            // Only the sign of the listed value matters here; 0.0 answers with positive infinity.
            makeReal(d, x < 0 ? -INFINITY : INFINITY);
            break;
        }
        return d;
    }

    // Argument 1 gives an array, 2 a matrix, 3 answers parameters (empty below -5), the
    // others have no provider.
    void ask(std::size_t index, TData& d) override
    {
        note('a', index);
        if (index == 0) {
            makeArrayRef(d, array);
        } else if (index == 1) {
            makeMatrixRef(d, matrix);
        } else if (index == 2) {
            // The record carries the parameter in and the answer out, so it must be read before it
            // is overwritten. A parameter of 4 is answered with 3, and one of -6 with an empty
            // record.
            const double x = toReal(d);
            if (x < -5)
                makeEmpty(d);
            else
                makeReal(d, x * 0.5 + 1);
        } else {
            d.kind = kindUnanswered;
        }
    }

    // Appends "<kind><argument number> " to the log. (Appended piece by piece: GCC 12 at
    // -O3 warns about a literal + std::string here.)
    void note(char kind, std::size_t index)
    {
        log += kind;
        // Indexes count from 0 but formulas count from 1, so pull(0) logs "p1 ", matching '%1'.
        log += std::to_string(index + 1);
        log += ' ';
    }

    std::vector<double> values;
    std::vector<Answer> answers;
    std::int32_t passedCode = 1;
    TArrayValue array;
    TMatrixValue matrix;
    // Not cleared between evaluations, so each comparison covers the requests of the earlier
    // rounds too.
    std::string log;
};

// Random formulas of the language's own phrases, mostly well formed, sometimes damaged.
class Generator
{
public:
    // The seed fixes the random engine, but the standard leaves the distributions' algorithms to
    // the library, so another toolchain may generate other formulas. To repeat a failure, use the
    // formula printed in its message.
    explicit Generator(unsigned seed) : random_(seed) {}

    std::string formula()
    {
        std::string f = expression(0);
        if (chance(0.15))
            damage(f);
        return f;
    }

    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
    // Both bounds are inclusive, hence n - 1; n must be at least 1. Callers pass the size of their
    // table as a literal, which has to change along with the table.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    double real() { return std::uniform_real_distribution<double>(-20, 20)(random_); }

private:
    std::string blank() { return chance(0.3) ? " " : ""; }

    std::string expression(int depth)
    {
        std::string e = operand(depth);
        // Down to depth 3 an expression gets up to two further operands. Deeper, pick(1) can only
        // give 0, so a single operand remains and the formula stops growing in width.
        for (int n = pick(depth > 3 ? 1 : 3); n > 0; --n) {
            static const char* ops[] = {"+", "-",  "*",  "/", " div ", " mod ", "^",    "<",
                                        ">", "<=", ">=", "=", " and ", " or ",  " xor "};
            e += blank() + ops[pick(15)] + blank() + operand(depth);
        }
        return e;
    }

    std::string operand(int depth)
    {
        std::string sign = chance(0.15) ? (chance(0.5) ? "-" : "+") : "";
        // Ends the recursion: each nested expression is one level deeper, and from depth 6 an
        // operand is a plain number.
        if (depth > 5)
            return sign + number();
        switch (pick(10)) {
        case 0:
        case 1:
            return sign + number();
        case 2:
            // Includes '%0', the previous result, which makes one evaluation depend on the one
            // before. With fewer than four arguments set up, the higher numbers exceed the count.
            return sign + "%" + std::to_string(pick(5));
        case 3:
            return sign + "(" + expression(depth + 1) + ")";
        case 4: {
            static const char* names[] = {"cos",   "sin",    "tg",    "ctg",   "arccos", "arcsin",
                                          "arctg", "arcctg", "atan",  "ch",    "sh",     "th",
                                          "cth",   "arcch",  "arcsh", "arcth", "arccth", "log",
                                          "lg",    "ln",     "exp",   "sqr",   "sqrt",   "abs",
                                          "sign",  "round",  "frac",  "trunc", "min",    "max"};
            // The index also decides the argument count below, so the names cannot be reordered
            // alone. 8 and 17 (atan, log) take one more argument, 25 to 27 (round, frac, trunc)
            // none or one more, 28 and 29 (min, max) up to two more.
            const int f = pick(30);
            std::string call = std::string(names[f]) + blank() + "(" + expression(depth + 1);
            // Mostly as many arguments as the function takes.
            int more = f == 8 || f == 17 ? 1 : f >= 25 && f <= 27 ? pick(2) : f >= 28 ? pick(3) : 0;
            // One call in ten gets one to three arguments whatever the function, so "cos(1,2,3)"
            // can occur and wrong counts are compared as well.
            if (chance(0.1))
                more = pick(3);
            for (; more > 0; --more)
                call += "," + blank() + expression(depth + 1);
            return sign + call + ")";
        }
        case 5:
            return sign + "%1[" + expression(depth + 1) + "]";
        case 6:
            return sign + "%2[" + expression(depth + 1) + ", " + expression(depth + 1) + "]";
        case 7:
            return sign + "%3(" + expression(depth + 1) + ")";
        case 8:
            return sign + (chance(0.5) ? "pi" : "E");
        default:
            return sign + "%" + std::to_string(1 + pick(4));
        }
    }

    std::string number()
    {
        // Edge values beside plain ones: 1e400 overflows a double, 1e-320 is subnormal, 9e18 and
        // 1e19 lie on either side of 2^63, and 2.5 and 3.5 are half-way cases for rounding.
        static const char* special[] = {"0",    "1",   "2",     "0.5",    "1e400", "$FF",
                                        "0x1f", ".5",  "5.",    "1e-320", "9e18",  "2.5",
                                        "3.5",  "1e3", "1 e 2", "1e308",  "0.1",   "1e19"};
        if (chance(0.5))
            return special[pick(18)];
        std::string n = std::to_string(pick(50));
        if (chance(0.5)) {
            n += '.';
            // The fraction is not padded with zeros: drawing 12 and then 5 gives "12.5", not
            // "12.005".
            n += std::to_string(pick(1000));
        }
        return n;
    }

    void damage(std::string& f)
    {
        static const char* pieces[] = {"(", ")", ",", "[", "]", "%", "-",
                                       "*", "#", "^", " ", "e", "x", "1"};
        // An empty text must not reach pick, whose range would then be 0 to -1. The position lies
        // before an existing character, so a piece is not added after the last one.
        const std::size_t at =
            f.empty() ? 0 : static_cast<std::size_t>(pick(static_cast<int>(f.size())));
        if (chance(0.5) && !f.empty())
            f.erase(at, 1);
        else
            f.insert(at, pieces[pick(14)]);
    }

    std::mt19937 random_;
};

// What evaluate returned, together with the state the engine reports afterwards, since a reading
// could return the right value and still leave the wrong '%0' behind.
struct Outcome
{
    Evaluation evaluation;
    std::int16_t errorCode;
    std::int16_t position;
    double lastResult;
};

// Reals are compared by their bits: == would call two NaNs different and would let 0.0 pass for
// -0.0.
bool same(const Outcome& a, const Outcome& b)
{
    return a.evaluation.errorCode == b.evaluation.errorCode &&
           a.evaluation.position == b.evaluation.position &&
           std::bit_cast<std::uint64_t>(a.evaluation.value) ==
               std::bit_cast<std::uint64_t>(b.evaluation.value) &&
           a.errorCode == b.errorCode && a.position == b.position &&
           std::bit_cast<std::uint64_t>(a.lastResult) == std::bit_cast<std::uint64_t>(b.lastResult);
}

TEST(Differential, GeneratedFormulasAndArguments)
{
    Generator generator(20261212);
    int compiled = 0;
    int values = 0;
    const int formulas = randomCases(100000);
    for (int n = 0; n < formulas; ++n) {
        const std::string formula = generator.formula();
        const FormulaSettings settings{generator.chance(0.9) ? 4 : 1 + generator.pick(4), formula,
                                       generator.real(), generator.chance(0.3)};
        // One engine for each reading, because the last result lives in the engine; sharing one
        // would let the first reading change the '%0' of the second.
        FormulaEngine program;
        FormulaEngine onePass;
        program.setUp(settings);
        onePass.setUp(settings);
        compiled += program.isCompiled() ? 1 : 0;

        Provider a;
        Provider b;
        for (int i = 0; i < 5; ++i) {
            const double x = generator.chance(0.1) ? 0.0 : generator.real();
            // The second draw can also give a real, so about 88% of the answers are reals and 3%
            // fall to each other kind.
            const auto answer =
                generator.chance(0.85) ? Answer::real : static_cast<Answer>(generator.pick(5));
            a.values.push_back(x);
            b.values.push_back(x);
            a.answers.push_back(answer);
            b.answers.push_back(answer);
        }
        // Gives -1 to 2, so zero and negative codes are passed on as well as positive ones.
        a.passedCode = b.passedCode = generator.pick(4) - 1;

        // Three evaluations in a row: '%0' carries from one to the next.
        for (int round = 0; round < 3; ++round) {
            const Evaluation pe = program.evaluate(a, Reading::compiled);
            const Evaluation oe = onePass.evaluate(b, Reading::onePass);
            // The engine's own state is read before the next round, which would overwrite it.
            const Outcome p{pe, program.errorCode(), program.position(), program.lastResult()};
            const Outcome o{oe, onePass.errorCode(), onePass.position(), onePass.lastResult()};
            ASSERT_TRUE(same(p, o))
                << "'" << formula << "' round " << round << ": program " << pe.errorCode << "@"
                << pe.position << " " << pe.value << ", one pass " << oe.errorCode << "@"
                << oe.position << " " << oe.value;
            ASSERT_EQ(a.log, b.log) << "'" << formula << "' round " << round;
            values += pe.ok() ? 1 : 0;
            // Changes argument 1 in both providers alike, so later rounds do not just repeat the
            // first; a value of -1 turns into 0.5 and then 2.
            a.values[0] += 1.5;
            b.values[0] += 1.5;
        }
    }
    // The generator reaches both readings' interesting parts.
    EXPECT_GT(compiled, formulas / 2);
    // Values are counted per round, up to three per formula. For 100000 formulas, more than 10000
    // of the 300000 evaluations must succeed, or the test would mostly be comparing errors.
    EXPECT_GT(values, formulas / 10);
}

TEST(Differential, ArgumentCountChangesKeepTheProgramWhereItHolds)
{
    FormulaEngine engine;
    engine.setUp({2, "%2 * 10 + %1", 0.0, false});
    ASSERT_TRUE(engine.isCompiled());
    // The formula needs only two arguments, so a larger count leaves its program valid.
    engine.setArgCount(5);
    EXPECT_TRUE(engine.isCompiled());
    engine.setArgCount(1); // '%2' is now a syntax error: read again, no program
    EXPECT_FALSE(engine.isCompiled());
    Provider p;
    const Evaluation e = engine.evaluate(p);
    EXPECT_EQ(e.errorCode, errSyntax);
    // '%2' takes the first two characters, so the reported position lies past it, not at its
    // start.
    EXPECT_EQ(e.position, 3);
    // The formula text outlives the failed attempt: restoring the count is enough to get a program
    // again, without setting the formula anew.
    engine.setArgCount(2);
    EXPECT_TRUE(engine.isCompiled());
}

TEST(Differential, WhatTheProgramLeavesToTheOnePassReading)
{
    struct Row
    {
        const char* formula;
        bool compiled;
    };
    const Row rows[] = {
        {"0.00000005* exp( %1 * 0.1151292546 )", true},
        {"2^3", true},
        {"2^3^2", false}, // a failed power reads on into the next operand
        {"2 3", false},   // syntax errors
        {"sqrt(-1", false},
        {"1e99999 + %1", true}, // fails at the number, as a program
    };
    for (const auto& row : rows) {
        FormulaEngine engine;
        // Nothing is evaluated here: whether a program exists is settled by setUp. One argument is
        // enough, since the rows use no number above '%1'.
        engine.setUp({1, row.formula, 0.0, false});
        EXPECT_EQ(engine.isCompiled(), row.compiled) << row.formula;
    }
}

} // namespace
