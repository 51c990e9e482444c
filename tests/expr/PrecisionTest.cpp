// The engine evaluates with the x87 control word its digits are defined with, whatever
// the calling thread's word: here a thread at 53-bit precision, as a thread starts on
// Windows, gets the same values, errors and positions as one at 64-bit precision, and
// keeps its own word.
#include "core/ExactPrecision.h"
#include "core/Extended.h"
#include "tests/expr/Tables.h"

#include <thread>
#include <vector>

using namespace flowkit;
using namespace exprtest;

namespace {

// 53-bit precision, round to nearest, exceptions masked.
constexpr std::uint16_t doublePrecision = 0x027F;

// Runs `work` on a new thread whose control word is set to 53-bit precision first.
template <class Work> void onThreadAt53Bits(Work work)
{
    std::thread thread([&] {
        ExactPrecision::write(doublePrecision);
        work();
    });
    thread.join();
}

struct Case
{
    const char* formula;
    std::vector<double> args;
};

// One formula per family of operations, each with arguments where 53-bit precision gives
// other bits.
const Case cases[] = {
    {"0.00000005* exp( %1 * 0.1151292546 )", {77.7}},
    {"0.00000005* exp( %1 * 0.1151292546 )", {4500.499799}},
    {"sin(%1) * cos(%2) + tg(%1 / 3)", {1.234567, -7.654321}},
    {"atan(%1, %2) + arctg(%1) + arcsin(%2 / 10)", {0.3, -2.7}},
    {"ln(%1) + lg(%2) + log(3, %1 * %2)", {12.5, 0.07}},
    {"ch(%1) - sh(%2) + th(%1 / 7) + arcsh(%2)", {1.1, 2.2}},
    {"%1 ^ %2 + 2 ^ 0.3 + %1 ^ 3", {1.7, 2.9}},
    {"(%1 div 3) + (%2 mod 4) + %1 / %2 - %1 * %2", {123.456, 7.89}},
    {"sqrt(%1) + frac(%2, 0.3) + round(%1 / 7, 0.01)", {2.0, 10.1}},
    {"0.1 * 3 + 1 / 3 + sin(2)", {}},
    {"1 / (%1 - %1)", {2.0}},
    {"exp(%1)", {800.0}},
};

struct Outcome
{
    Evaluation compiled;
    Evaluation onePass;
};

Outcome evaluateBoth(const Case& c)
{
    const FormulaSettings settings{static_cast<std::int32_t>(c.args.size()), c.formula, 0.0, false};
    Outcome out;
    FormulaEngine compiled;
    compiled.setUp(settings);
    ListedArguments compiledSource(c.args);
    out.compiled = compiled.evaluate(compiledSource, Reading::compiled);
    FormulaEngine onePass;
    onePass.setUp(settings);
    ListedArguments onePassSource(c.args);
    out.onePass = onePass.evaluate(onePassSource, Reading::onePass);
    return out;
}

void expectSame(const Evaluation& a, const Evaluation& b)
{
    EXPECT_EQ(a.errorCode, b.errorCode);
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(bits(a.value), bits(b.value));
}

TEST(Precision, ThreadAt53BitsGetsTheSameDigits)
{
    std::vector<Outcome> expected;
    for (const Case& c : cases)
        expected.push_back(evaluateBoth(c));

    std::vector<Outcome> got;
    std::vector<std::uint16_t> wordsAfter;
    volatile Extended one = 1.0L, three = 3.0L;
    Extended thirdAt53Bits = 0.0L;
    onThreadAt53Bits([&] {
        thirdAt53Bits = one / three;
        for (const Case& c : cases) {
            got.push_back(evaluateBoth(c));
            wordsAfter.push_back(ExactPrecision::read());
        }
    });
    // The thread really computed at 53 bits: its third is the double one.
    ASSERT_EQ(thirdAt53Bits, static_cast<Extended>(1.0 / 3.0));
    ASSERT_NE(thirdAt53Bits, one / three);

    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(cases[i].formula);
        expectSame(got[i].compiled, expected[i].compiled);
        expectSame(got[i].onePass, expected[i].onePass);
        EXPECT_EQ(wordsAfter[i], doublePrecision) << "the thread's own word is given back";
    }
}

} // namespace
