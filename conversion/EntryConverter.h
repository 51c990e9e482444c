// Converts one entry the way the desktop tool does: read as its number box reads it,
// compared with the threshold as its comparator does, and evaluated by the formula
// component with the tool's own formula. Or the other way, from m/s back to dB.
#pragma once

#include "expr/FormulaRunner.h"

#include <cstdint>
#include <string_view>

namespace vibroconv {

enum class Direction
{
    toVelocity, // dB to m/s, the tool's conversion
    toDecibels, // m/s to dB, its exact inverse
};

// Why an entry has no result.
enum class ConversionFailure : std::uint8_t
{
    none,
    notNumber,           // the number box would not take the entry
    belowThreshold,      // below the threshold: the tool's warning instead
    velocityNotPositive, // m/s to dB: a velocity of 0 or less has no level
    levelBeyondRange,    // m/s to dB: above about 8.99e300 m/s, past the formula's 6165 dB
    formula,             // the formula's error, at its position
};

struct Conversion
{
    ConversionFailure failure = ConversionFailure::none;
    double value = 0.0;         // the result, when ok
    std::int16_t errorCode = 0; // the engine's error code and position, for a formula failure
    std::int16_t position = -1;

    bool ok() const { return failure == ConversionFailure::none; }
};

class EntryConverter
{
public:
    explicit EntryConverter(Direction direction);

    // `entry` is Windows-1251 text.
    Conversion convert(std::string_view entry);

    // The formula for a number that is already read: no entry reading, no threshold (a
    // velocity to a level must still be above 0).
    Conversion convertNumber(double number);

private:
    Direction direction_;
    flowkit::FormulaRunner formula_;
};

} // namespace vibroconv
