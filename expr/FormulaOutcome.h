// The outcome of evaluating a formula without components or links: the value, or the
// error code, the reported position and the message text the formula component would show,
// with the engine's limit that caused it, if one did.
#pragma once

#include "expr/ErrorCode.h"
#include "expr/FormulaLimit.h"

#include <cstdint>
#include <string>

namespace flowkit {

struct FormulaOutcome
{
    std::int16_t errorCode = errNone;        // errNone on success, else errSyntax or errCalc
    double value = 0.0;                      // the result, on success
    std::int16_t position = -1;              // the reported position, on failure
    std::string message;                     // errorMessage(errorCode, position), on failure
    FormulaLimit limit = FormulaLimit::none; // the engine's limit behind a syntax error

    bool ok() const { return errorCode == errNone; }
};

} // namespace flowkit
