/*
 * Reads a number with an optional unit and scales it to Hz or hours. Frequencies and durations
 * share one template and differ in their suffix table alone. The whole text is tried as a bare
 * number first; failing that, the leading number is read and the rest matched as a unit.
 */
#include "levels/UnitNumber.h"

#include "core/BlankInLine.h"
#include "core/TextNumbers.h"
#include "levels/DecimalReading.h"

#include <array>

namespace levels {

namespace {

// The scale is a pair of integers because 1/60 has no exact binary form. 4800 rpm is 4800 / 60 =
// 80 Hz, and 90 s is 90 / 3600 = 0.025 h.
struct Suffix
{
    const char* name;
    int times; // the size of the unit is times / per in the result's unit
    int per;
};

// Names must be in lower case, as the typed unit is lowered before the comparison.
constexpr std::array<Suffix, 4> frequencySuffixes{{
    {"hz", 1, 1},
    {"khz", 1000, 1},
    {"rpm", 1, 60},
    {"cpm", 1, 60},
}};

constexpr std::array<Suffix, 3> durationSuffixes{{
    {"s", 1, 3600},
    {"min", 1, 60},
    {"h", 1, 1},
}};

template <std::size_t n>
UnitNumberStatus readWithUnit(std::string_view text, char point,
                              const std::array<Suffix, n>& suffixes, WideReal& value)
{
    // The common case, a bare number, as every other number is read.
    switch (readWholeDecimal(text, point, value)) {
    case NumberStatus::ok:
        return UnitNumberStatus::ok;
    case NumberStatus::beyondRange:
        return UnitNumberStatus::beyondRange;
    // Text with a unit, such as "80Hz", is no whole number, so it goes on to the reading below.
    case NumberStatus::notNumber:
        break;
    }
    const DecimalReading number = readDecimal(text, point);
    if (number.status == NumberStatus::notNumber)
        return UnitNumberStatus::notNumber;
    if (number.status == NumberStatus::beyondRange)
        return UnitNumberStatus::beyondRange;
    std::size_t i = number.length;
    while (i < text.size() && flowkit::isBlankInLine(text[i]))
        ++i;
    const std::string spelling = flowkit::lowerAscii(text.substr(i));
    for (const Suffix& suffix : suffixes) {
        if (spelling == suffix.name) {
            value = number.value;
            // "1.2kHz" becomes 1.2 * 1000 = 1200 Hz; a scale of 1 skips the arithmetic.
            if (suffix.times != 1)
                value = value * static_cast<Extended>(suffix.times);
            if (suffix.per != 1)
                value = value / static_cast<Extended>(suffix.per);
            return UnitNumberStatus::ok;
        }
    }
    return UnitNumberStatus::unknownUnit;
}

} // namespace

UnitNumberStatus readFrequency(std::string_view text, char point, WideReal& hertz)
{
    return readWithUnit(text, point, frequencySuffixes, hertz);
}

UnitNumberStatus readDuration(std::string_view text, char point, WideReal& hours)
{
    return readWithUnit(text, point, durationSuffixes, hours);
}

const char* frequencyUnits()
{
    // Kept by hand in step with frequencySuffixes, with the usual capitals; a unit added there
    // must be added here as well.
    return "Hz kHz rpm cpm";
}

const char* durationUnits()
{
    return "s min h";
}

} // namespace levels
