// Converts one entry the way the desktop tool does: read as its number box reads it,
// compared with the threshold as its comparator does, and evaluated by the formula
// component with the tool's own formula. Or the other way, from m/s back to dB.
#pragma once

#include "expr/FormulaRunner.h"

#include <string>
#include <string_view>

namespace vibroconv {

enum class Direction
{
    toVelocity, // dB to m/s, the tool's conversion
    toDecibels, // m/s to dB, its exact inverse
};

struct Conversion
{
    bool ok = false;
    double value = 0.0; // the result, when ok
    std::string reason; // why there is no result (UTF-8), when not ok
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

// Why a text gives no number, or an empty text when it is a number (UTF-8).
std::string notANumberReason(std::string_view entry);

// The message with its line break ("\r\n") replaced by `separator`.
std::string joinLines(const std::string& message, std::string_view separator);

// The engine's error message on one line: its two lines joined by a blank (UTF-8).
std::string oneLineMessage(std::int16_t errorCode, std::int16_t position);

} // namespace vibroconv
