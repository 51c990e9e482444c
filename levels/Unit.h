// The units values are read and written in: those vibration instruments print, for each
// quantity, with their size in the SI unit of the quantity.
#pragma once

#include "levels/Quantity.h"
#include "levels/WideReal.h"

#include <string>
#include <string_view>

namespace levels {

struct Unit
{
    const char* name; // as written in headers and messages: ASCII ("um/s", "m/s2")
    Quantity quantity;
    const char* size; // in the SI unit of the quantity, as a decimal ("9.80665" for g)
};

// The unit spelled `spelling`: its name, or the same with "µ" (micro sign or Greek mu) for
// "u" and "²" or "^2" for "2" ("µm/s²", "m/s^2"). Null when there is none.
const Unit* findUnit(std::string_view spelling);

// The SI unit of `q`: m, m/s or m/s2.
const Unit& siUnit(Quantity q);

// The unit's size in the SI unit, to about 128 bits.
WideReal unitSize(const Unit& unit);

// The names of every unit, quantity by quantity ("velocity: m/s mm/s ...; acceleration:
// ..."), for a message about a unit that is not known.
std::string knownUnits();

} // namespace levels
