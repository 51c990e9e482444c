// The thirty built-in functions as a table (name, arguments, domain test, routine) and the
// operations they share with the powers. Internal to the formula engine.
//
// Arguments and results are 64-bit reals; each routine computes in extended precision
// with the processor's operations (X87.h) and is rounded once, when its result is stored.
#pragma once

#include "core/Extended.h"

#include <cstdint>
#include <string_view>

namespace flowkit {

// How a call's arguments are read after the first.
enum class ArgumentForm : std::uint8_t
{
    one,          // x only; a "," after it is a syntax error at the ")" test
    two,          // x "," y, both required
    optionalStep, // x ["," s], s = 1.0 when absent
    oneOrMore,    // x {"," y}: the smallest or largest argument is kept
};

struct FunctionEntry
{
    std::string_view name;
    ArgumentForm form;
    // True when the arguments lie outside the domain (a calculation error before the value
    // is computed and before the closing bracket is looked at); null: every argument fits.
    // y is the second argument or the step; k the angle factor.
    bool (*outside)(double x, double y, Extended k);
    // The value. One that is not finite (no value, or beyond the 64-bit range) is a
    // calculation error at the same position as a domain error.
    Extended (*routine)(double x, double y, Extended k);
    // For oneOrMore: whether y replaces the value kept so far (strict, so that among equal
    // arguments the earlier one stays).
    bool (*replaces)(double kept, double y);
};

// The function called `name` (lower case, whole name), or null.
const FunctionEntry* findFunction(std::string_view name);

// e^x, computed as 2^(t - n) * 2^n with t = x log2 e and n = t rounded down.
Extended exponential(Extended x);

} // namespace flowkit
