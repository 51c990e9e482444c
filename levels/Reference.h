// The reference x0 of a level L = 20 lg(x / x0): a quantity and its size. Named ones for
// the references the standards fix, any other as a number with its unit; and the tool's
// own, which is no reference value but the tool's formula, 5e-8 m/s * e^(L * 0.1151292546).
#pragma once

#include "levels/Quantity.h"
#include "levels/WideReal.h"

#include <span>
#include <string>
#include <string_view>

namespace levels {

struct Reference
{
    Quantity quantity = Quantity::velocity;
    WideReal size;            // x0 in the SI unit of the quantity
    bool toolFormula = false; // levels by the tool's formula, not by 20 lg(x / x0)
    std::string text;         // for headers: "1e-9 m/s", "1 um/s2"
};

struct NamedReference
{
    const char* name;
    const char* size; // the number and the unit, as --ref reads them
    const char* standards;
};

// The named references, the tool's own ("tool") first.
std::span<const NamedReference> namedReferences();

// The tool's own: levels as the tool's formula converts them.
Reference toolReference();

// Reads a reference as --ref and --to-ref take it: a name (any case), or a number greater
// than 0 with an optional unit, blanks between them allowed ("1e-9", "1e-9m/s", "1 um/s2");
// a bare number is in m/s. `point` is the decimal point of the number. False, with the
// reason in `error`, when the text is none of these.
bool readReference(std::string_view text, char point, Reference& reference, std::string& error);

} // namespace levels
