// Evaluating a formula once without components or links, as the command-line tool does.
#pragma once

#include "expr/FormulaOutcome.h"

#include <span>
#include <string_view>

namespace flowkit {

// Evaluates `formula` once with '%1'..'%N' taken from `arguments` (N = its size), '%0'
// reading 0, angles in radians unless `useDegrees`. For many evaluations of one formula
// see FormulaRunner.h.
FormulaOutcome evaluateFormula(std::string_view formula, std::span<const double> arguments,
                               bool useDegrees = false);

} // namespace flowkit
