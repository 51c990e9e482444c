// Evaluating a formula without components or links: the value, or the error code, the
// reported position and the message text the formula component would show. Used by the
// command-line tool; it runs the same engine as TKMathEval::calculate.
#pragma once

#include "ErrorCode.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace flowkit {

struct FormulaOutcome
{
    std::int16_t errorCode = errNone; // errNone on success, else errSyntax or errCalc
    double value = 0.0;               // the result, on success
    std::int16_t position = -1;       // the reported position, on failure
    std::string message;              // errorMessage(errorCode, position), on failure

    bool ok() const { return errorCode == errNone; }
};

// Evaluates `formula` once with '%1'..'%N' taken from `arguments` (N = its size), '%0'
// reading 0, angles in radians unless `useDegrees`.
FormulaOutcome evaluateFormula(std::string_view formula, std::span<const double> arguments,
                               bool useDegrees = false);

} // namespace flowkit
