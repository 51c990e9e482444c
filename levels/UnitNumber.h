// Numbers that may carry a unit after them: frequencies ("80", "80Hz", "1.2kHz",
// "4800rpm", "4800 cpm") and durations ("15min", "90 s", "1.5h"; a bare number is in
// hours), read to the nearest as DecimalReading.h reads numbers and converted exactly.
#pragma once

#include "levels/WideReal.h"

#include <string_view>

namespace levels {

enum class UnitNumberStatus
{
    ok,
    notNumber,   // no number at the start of the text
    beyondRange, // a magnitude above the largest 64-bit real
    unknownUnit, // a number, then something that is no unit of the kind
};

// A frequency in Hz; the units in any case.
UnitNumberStatus readFrequency(std::string_view text, char point, WideReal& hertz);

// A duration in hours; the units in any case.
UnitNumberStatus readDuration(std::string_view text, char point, WideReal& hours);

// The units each takes, for messages: "Hz kHz rpm cpm", "s min h".
const char* frequencyUnits();
const char* durationUnits();

} // namespace levels
