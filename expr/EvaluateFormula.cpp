/*
 * Builds a runner for the formula and angle setting, evaluates it once, and discards it.
 */
#include "expr/EvaluateFormula.h"

#include "expr/FormulaRunner.h"

namespace flowkit {

FormulaOutcome evaluateFormula(std::string_view formula, std::span<const double> arguments,
                               bool useDegrees)
{
    FormulaRunner runner(formula, useDegrees);
    return runner.evaluate(arguments);
}

} // namespace flowkit
