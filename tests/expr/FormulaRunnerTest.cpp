// FormulaRunner: one formula kept for many evaluations, each as evaluateFormula gives it.
#include "expr/FormulaRunner.h"
#include "expr/EvaluateFormula.h"

#include <gtest/gtest.h>

#include <bit>
#include <vector>

using namespace flowkit;

namespace {

// Values are compared by their bits, because == would take +0 and -0 for equal and a NaN for
// different from itself. The formula serves only to label a failure.
void expectSame(const FormulaOutcome& a, const FormulaOutcome& b, const char* formula)
{
    EXPECT_EQ(a.errorCode, b.errorCode) << formula;
    EXPECT_EQ(a.position, b.position) << formula;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a.value), std::bit_cast<std::uint64_t>(b.value))
        << formula;
    EXPECT_EQ(a.message, b.message) << formula;
}

TEST(FormulaRunner, EveryEvaluationAsEvaluateFormula)
{
    // Argument lists of changing length: '%2' is a syntax error with fewer than two.
    const std::vector<std::vector<double>> lists = {{20},        {1, 2}, {},      {3, 0},
                                                    {0.5, 4, 9}, {7},    {-1, 1}, {1, 2}};
    // One runner goes through all the lists, so successes follow failures: "%1 / %2 + %0" divides
    // by zero with {3, 0} and has no %2 with {7}, yet must work again with {-1, 1}.
    for (const char* formula : {"0.00000005* exp( %1 * 0.1151292546 )", "%1 / %2 + %0",
                                "%2 * 10 + %1", "sqrt(%1) + 1", "max(%1, %3)", "1/0"}) {
        FormulaRunner runner(formula);
        for (const auto& args : lists)
            expectSame(runner.evaluate(args), evaluateFormula(formula, args), formula);
    }
}

TEST(FormulaRunner, PercentZeroReadsZeroEveryTime)
{
    FormulaRunner runner("%0 + %1");
    const std::vector<double> args = {5};
    EXPECT_EQ(runner.evaluate(args).value, 5);
    // A result carried over as the new %0 would give 10 here.
    EXPECT_EQ(runner.evaluate(args).value, 5);
}

TEST(FormulaRunner, Degrees)
{
    // The angle unit is given once, at construction, and holds for later evaluations.
    FormulaRunner degrees("sin(%1)", true);
    const std::vector<double> args = {90};
    EXPECT_EQ(degrees.evaluate(args).value, 1);
}

} // namespace
