// The severity zones of machine vibration, A to D, by the broadband RMS velocity in mm/s:
// ISO 10816-1 Annex B (classes I to IV) and ISO 20816-3 (groups 1 and 2, rigid or flexible
// foundations). A value on a boundary belongs to the lower zone.
#pragma once

#include "levels/WideReal.h"

#include <span>
#include <string>
#include <string_view>

namespace levels {

struct ZoneScheme
{
    const char* name;          // "iso10816-1:II"
    const char* machines;      // what the scheme is for
    const char* boundaries[3]; // A/B, B/C and C/D in mm/s, as decimals
};

std::span<const ZoneScheme> zoneSchemes();

// The scheme named `name` (any case); null when there is none.
const ZoneScheme* findZoneScheme(std::string_view name);

// The names of every scheme, blank-separated, for a message about a name that is not known.
std::string knownZoneSchemes();

// 'A', 'B', 'C' or 'D' for an RMS velocity in mm/s.
char zoneOf(const ZoneScheme& scheme, WideReal millimetresPerSecond);

} // namespace levels
