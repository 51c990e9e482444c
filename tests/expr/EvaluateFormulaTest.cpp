// evaluateFormula: the engine without components, for the command-line tool.
#include "expr/EvaluateFormula.h"

#include "core/TextNumbers.h"
#include "expr/ErrorMessage.h"

#include <gtest/gtest.h>

#include <vector>

using namespace flowkit;

namespace {

TEST(EvaluateFormula, Value)
{
    const std::vector<double> args = {20};
    const auto r = evaluateFormula("0.00000005* exp( %1 * 0.1151292546 )", args);
    ASSERT_TRUE(r.ok());
    // 20 * 0.1151292546 is 2.302585092, slightly under ln 10, so the exponential falls just short
    // of 10 and the product just short of 5e-7.
    EXPECT_EQ(realToText(r.value), "0.000000499999999502977");
    EXPECT_EQ(r.position, -1);
    EXPECT_TRUE(r.message.empty());
}

TEST(EvaluateFormula, Errors)
{
    const auto r = evaluateFormula("1/0 + 5", {});
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.errorCode, errCalc);
    // Six characters, "1/0 + ", have been read when the division is found to fail.
    EXPECT_EQ(r.position, 6);
    EXPECT_EQ(r.message, errorMessage(errCalc, 6));
    // No argument 1 without arguments.
    const auto s = evaluateFormula("%1", {});
    EXPECT_EQ(s.errorCode, errSyntax);
    EXPECT_EQ(s.position, 2);
}

TEST(EvaluateFormula, ArgumentsArePositional)
{
    const std::vector<double> args = {3, 4};
    const auto r = evaluateFormula("%2 * 10 + %1", args);
    ASSERT_TRUE(r.ok());
    // 4 * 10 + 3; with the arguments swapped it would be 34.
    EXPECT_EQ(r.value, 43);
}

TEST(EvaluateFormula, Degrees)
{
    // The last parameter selects degrees; the same sine in radians would be about 0.894.
    EXPECT_EQ(evaluateFormula("sin(90)", {}, true).value, 1);
    EXPECT_EQ(evaluateFormula("arcsin(1)", {}, false).value, 1.5707963267948966);
}

} // namespace
