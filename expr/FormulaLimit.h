// The engine's limits on a formula: their bounds, and the name an evaluation that fails
// for one of them gives (the error is then a syntax error).
#pragma once

#include <cstdint>

namespace flowkit {

// Bracket, index, argument and function-call nesting allowed, the formula itself counting
// as the first level (so 199 brackets may stand inside one another); deeper nesting is a
// syntax error at the current position (with FormulaLimit::nesting). Small enough for a
// default 8 MB stack under AddressSanitizer.
constexpr int maxNesting = 200;

enum class FormulaLimit : std::uint8_t
{
    none,
    length,  // the formula was longer than the engine takes and was refused when set
    nesting, // brackets, indices, arguments and calls nested deeper than the engine follows
};

} // namespace flowkit
