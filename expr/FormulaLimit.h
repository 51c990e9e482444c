// The engine's limits on a formula, named when an evaluation fails for one of them (the
// error is then a syntax error; FormulaEngine.h gives the bounds).
#pragma once

#include <cstdint>

namespace flowkit {

enum class FormulaLimit : std::uint8_t
{
    none,
    length,  // the formula was longer than the engine takes and was refused when set
    nesting, // brackets, indices, arguments and calls nested deeper than the engine follows
};

} // namespace flowkit
