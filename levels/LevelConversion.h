// One conversion of levels, set up once from what was asked and run for each line: levels
// to values, values to levels, or levels against one reference to levels against another;
// of one quantity or, at a frequency, between quantities; of RMS, peak or peak-to-peak
// values, in any unit. Exact by definition: 20 lg(x / x0), its inverse and 2 pi f on wide
// reals, one rounding of the processor's exponential or logarithm in all.
//
// A side whose reference is the tool's own formula is not computed here: the caller runs
// the tool's formula (a level read by the tool's entry reading, or a velocity turned into
// a level), and this conversion does the rest.
#pragma once

#include "levels/Amplitude.h"
#include "levels/Reference.h"
#include "levels/Unit.h"

#include <array>
#include <string>

namespace levels {

enum class LevelDirection
{
    levelsToValues,
    valuesToLevels,
    levelsToLevels,
};

struct LevelSetup
{
    LevelDirection direction = LevelDirection::levelsToValues;
    Reference reference;        // of the levels read (or written, from values)
    Reference toReference;      // of the levels written, levels to levels
    const Unit* unit = nullptr; // of the values; null: the SI unit of the reference's quantity
    Amplitude amplitude = Amplitude::rms;
    bool fixedFrequency = false; // a frequency for every line (--freq), in `frequency`
    WideReal frequency;
};

// Why the fixed frequency of a setup cannot be (one that is not above 0, or one where
// there is nothing to convert between), or an empty text.
std::string setupError(const LevelSetup& setup);

// What a conversion of one line gives.
struct LevelResult
{
    enum Kind
    {
        ok,
        toolVelocity, // `value` is a velocity in m/s for the tool's formula to make a level of
        overflow,     // the result passes the largest 64-bit real
        underflow,    // the result is below the smallest normal 64-bit real
        notPositive,  // a value not above 0 has no level
        frequencyNotPositive,
    };
    Kind kind = ok;
    WideReal value;
};

class LevelConversion
{
public:
    explicit LevelConversion(const LevelSetup& setup);

    // The quantities of the numbers read and written.
    Quantity from() const { return from_; }
    Quantity to() const { return to_; }
    // The unit of the values, read or written.
    const Unit& unit() const { return *unit_; }

    // True when each line gives its frequency after the level or value.
    bool frequencyPerLine() const { return from_ != to_ && !setup_.fixedFrequency; }
    // True when the numbers read are levels by the tool's formula (the caller reads them).
    bool toolLevelsIn() const;

    // Converts a level or a value read exactly; `frequency` when frequencyPerLine().
    LevelResult convert(WideReal input, WideReal frequency) const;
    // Converts the velocity the tool's formula gave for a level read (toolLevelsIn()).
    LevelResult convertToolVelocity(double velocity, WideReal frequency) const;

private:
    // x times w^k (w = 2 pi f) between the quantities, k = order(to) - order(from).
    WideReal timesFrequencyFactor(WideReal x, WideReal frequency) const;
    WideReal lineFactor(WideReal frequency) const;
    // The factor (and for levels to levels its level) at a line's frequency, kept for the
    // frequencies seen last: a table of bands has a few, each on many lines.
    struct AtFrequency
    {
        WideReal frequency{-1.0_x, 0.0_x};
        WideReal factor;
        WideReal shift;
    };
    const AtFrequency& atFrequency(WideReal frequency) const;
    LevelResult finish(WideReal value, bool velocityForTool) const;

    LevelSetup setup_;
    const Unit* unit_;
    Quantity from_, to_;
    WideReal constant_;         // the factors of the conversion that every line shares
    WideReal constantPerHertz_; // constant_ times (2 pi)^k: the factor at 1 Hz
    WideReal fixedFactor_;      // with --freq: constant_ times the frequency factor
    WideReal fixedShift_;       // levels to levels with --freq: 20 lg(fixedFactor_)
    mutable std::array<AtFrequency, 16> frequencies_;
};

} // namespace levels
