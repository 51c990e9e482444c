// One formula kept for many evaluations without components or links: read once, then
// evaluated with argument lists that may differ in length from call to call. Each
// evaluation gives what evaluateFormula (EvaluateFormula.h) gives for the same formula and
// arguments.
#pragma once

#include "expr/FormulaEngine.h"
#include "expr/FormulaOutcome.h"

#include <span>
#include <string_view>

namespace flowkit {

class FormulaRunner
{
public:
    explicit FormulaRunner(std::string_view formula, bool useDegrees = false);

    // '%1'..'%N' from `arguments` (N = its size), '%0' reading 0.
    FormulaOutcome evaluate(std::span<const double> arguments);

private:
    FormulaEngine engine_;
};

// The set-up every evaluation without components uses: `argCount` arguments, '%0' reading
// 0 until a success, angles in radians unless `useDegrees`.
FormulaSettings plainSettings(std::string_view formula, std::int32_t argCount,
                              bool useDegrees = false);

} // namespace flowkit
