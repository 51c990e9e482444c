// A formula set up once and evaluated for many argument lists, as the formula component
// evaluates it: the value, or the error code, position and message.
#pragma once

#include "EvaluateFormula.h"
#include "TKMathEval.h"

#include <span>
#include <string_view>

namespace vibroconv {

class KeptFormula
{
public:
    // `formula` is Windows-1251 text; angles are in radians.
    explicit KeptFormula(std::string_view formula);

    // '%1'..'%N' are `arguments` (N = its size), '%0' reads 0. The message of a failure is
    // left empty: the caller words it from the code and position.
    flowkit::FormulaOutcome evaluate(std::span<const double> arguments);

private:
    flowkit::TKMathEval engine_;
    std::size_t argCount_ = 0;
};

} // namespace vibroconv
