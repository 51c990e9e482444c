/*
 * Reduces a conversion to one factor worked out in the constructor, then applies it to each number
 * by multiplying, taking a logarithm or adding a shift in dB. When the quantities differ and no
 * frequency is fixed, the factor comes per line from a small cache of frequencies; otherwise it is
 * fixed once. A side that uses the tool's formula leaves its reference size out of the factor, so
 * plain velocities in m/s pass between caller and conversion there. Results end in finish, which
 * sorts them by range. The cache is written even by const calls, so threads sharing one object
 * need their own locking.
 */
#include "levels/LevelConversion.h"

#include "levels/LevelMath.h"

#include <cfloat>
#include <cstdint>
#include <cstring>

namespace levels {

namespace {

constexpr WideReal one{1.0_x, 0.0_x};

} // namespace

std::string setupError(const LevelSetup& setup)
{
    if (!setup.fixedFrequency)
        return {};
    if (!(setup.frequency.hi > 0.0_x))
        return "the frequency must be greater than 0";
    // The constructor derives both quantities from direction, references and unit, so a temporary
    // conversion is built just to compare them.
    const LevelConversion conversion(setup);
    if (conversion.from() == conversion.to())
        return std::string("nothing to convert between at a frequency (") +
               quantityName(conversion.from()) + " to " + quantityName(conversion.to()) + ")";
    return {};
}

LevelConversion::LevelConversion(const LevelSetup& setup) : setup_(setup)
{
    const Reference& in = setup.reference;
    switch (setup.direction) {
    case LevelDirection::levelsToValues:
        unit_ = setup.unit ? setup.unit : &siUnit(in.quantity);
        from_ = in.quantity;
        to_ = unit_->quantity;
        // x = x0 10^(L/20) w^k, written as the amplitude asked, in the unit asked.
        constant_ = amplitudeFactor(setup.amplitude) / unitSize(*unit_);
        // With the tool's formula the input arrives as a velocity in m/s, which already includes
        // the reference. Otherwise, with an amplitude factor of 1, a reference of 1e-9 m/s and
        // values in mm/s give 1e-9 / 1e-3 = 1e-6, so 120 dB becomes 1e-6 * 10^6 = 1 mm/s.
        if (!in.toolFormula)
            constant_ = constant_ * in.size;
        break;
    case LevelDirection::valuesToLevels:
        unit_ = setup.unit ? setup.unit : &siUnit(in.quantity);
        from_ = unit_->quantity;
        to_ = in.quantity;
        // L = 20 lg(v (unit) / amplitude w^k / x0).
        constant_ = unitSize(*unit_) / amplitudeFactor(setup.amplitude);
        if (!in.toolFormula)
            constant_ = constant_ / in.size;
        break;
    case LevelDirection::levelsToLevels:
        // Levels to levels takes neither setup.unit nor the amplitude; the unit is set so that
        // unit() has something to return.
        unit_ = &siUnit(setup.toReference.quantity);
        from_ = in.quantity;
        to_ = setup.toReference.quantity;
        // L2 = L1 + 20 lg(x01 w^k / x02).
        constant_ = one;
        if (!in.toolFormula)
            constant_ = constant_ * in.size;
        if (!setup.toReference.toolFormula)
            constant_ = constant_ / setup.toReference.size;
        break;
    }
    // Stays equal to constant_ when the quantities agree, so convert needs no separate case for
    // them.
    fixedFactor_ = constant_;
    constantPerHertz_ = timesFrequencyFactor(constant_, one);
    if (setup.fixedFrequency && from_ != to_ && setup.frequency.hi > 0.0_x)
        fixedFactor_ = timesFrequencyFactor(constant_, setup.frequency);
    // From 1e-9 to 5e-8 m/s the factor is 0.02 and the shift about -33.98 dB. A tool side has no
    // such constant shift here, and convert does not read it then.
    if (setup.direction == LevelDirection::levelsToLevels && !in.toolFormula &&
        !setup.toReference.toolFormula)
        fixedShift_ = decibels(fixedFactor_);
}

bool LevelConversion::toolLevelsIn() const
{
    // From values to levels, setup_.reference belongs to the levels written, so it says nothing
    // about the input.
    return setup_.direction != LevelDirection::valuesToLevels && setup_.reference.toolFormula;
}

WideReal LevelConversion::timesFrequencyFactor(WideReal x, WideReal frequency) const
{
    // x w^k = (x (2 pi)^k) f^k, the first factor kept (constantPerHertz_ for x = constant_).
    switch (derivativeOrder(to_) - derivativeOrder(from_)) {
    // From acceleration to displacement, k = 0 - 2 = -2: divide by w twice. From velocity to
    // acceleration k = 1, a factor of about 628.3 at 100 Hz.
    case -2:
        return x / (wide::twoPi * wide::twoPi) / (frequency * frequency);
    case -1:
        return x / wide::twoPi / frequency;
    case 1:
        return x * wide::twoPi * frequency;
    case 2:
        return x * (wide::twoPi * wide::twoPi) * (frequency * frequency);
    }
    return x;
}

// constant_ times w^k for the frequency of a line: (2 pi)^k is in constantPerHertz_.
WideReal LevelConversion::lineFactor(WideReal frequency) const
{
    switch (derivativeOrder(to_) - derivativeOrder(from_)) {
    case -2:
        return constantPerHertz_ / (frequency * frequency);
    case -1:
        return constantPerHertz_ / frequency;
    case 1:
        return constantPerHertz_ * frequency;
    case 2:
        return constantPerHertz_ * (frequency * frequency);
    }
    return constant_;
}

const LevelConversion::AtFrequency& LevelConversion::atFrequency(WideReal frequency) const
{
    std::uint64_t bits[2] = {};
    std::memcpy(bits, &frequency.hi, sizeof frequency.hi < 16 ? sizeof frequency.hi : 16);
    const std::uint64_t h = (bits[0] ^ bits[1] * 0x9E3779B97F4A7C15u) * 0x9E3779B97F4A7C15u;
    // The top four bits give 0 to 15, one for each entry of frequencies_. Two frequencies may
    // share a slot; the later one then replaces the earlier, so the returned reference holds good
    // just until the next lookup.
    AtFrequency& entry = frequencies_[h >> 60];
    // Both parts are compared, so a hash collision costs a recomputation and not a wrong factor. A
    // new entry holds -1 Hz, which cannot match because callers reject frequencies not above 0
    // first.
    if (entry.frequency.hi != frequency.hi || entry.frequency.lo != frequency.lo) {
        entry.frequency = frequency;
        entry.factor = lineFactor(frequency);
        if (setup_.direction == LevelDirection::levelsToLevels && !setup_.reference.toolFormula &&
            !setup_.toReference.toolFormula)
            entry.shift = decibels(entry.factor);
    }
    return entry;
}

LevelResult LevelConversion::finish(WideReal value, bool velocityForTool) const
{
    LevelResult result;
    result.value = value;
    const Extended magnitude = value.hi < 0.0_x ? -value.hi : value.hi;
    if (magnitude > DBL_MAX)
        result.kind = LevelResult::overflow;
    else if (magnitude < DBL_MIN && magnitude != 0.0_x) // a value, or a level, of 1e-320
        result.kind = LevelResult::underflow;
    else if (velocityForTool)
        result.kind = LevelResult::toolVelocity;
    return result;
}

LevelResult LevelConversion::convert(WideReal input, WideReal frequency) const
{
    // Must come before atFrequency, where lineFactor may divide by the frequency.
    if (frequencyPerLine() && !(frequency.hi > 0.0_x))
        return {LevelResult::frequencyNotPositive, {}};
    const AtFrequency* at = frequencyPerLine() ? &atFrequency(frequency) : nullptr;
    const WideReal factor = at ? at->factor : fixedFactor_;
    switch (setup_.direction) {
    case LevelDirection::levelsToValues:
        return finish(timesLevel(factor, input), false);
    case LevelDirection::valuesToLevels:
        if (!(input.hi > 0.0_x))
            return {LevelResult::notPositive, {}};
        if (setup_.reference.toolFormula)
            return finish(input * factor, true);
        return finish(decibels(input * factor), false);
    case LevelDirection::levelsToLevels:
        break;
    }
    if (setup_.toReference.toolFormula)
        return finish(timesLevel(factor, input), true);
    // Between two plain references the logarithm is already in the shift, so a line costs one
    // addition.
    return finish(input + (at ? at->shift : fixedShift_), false);
}

LevelResult LevelConversion::convertToolVelocity(double velocity, WideReal frequency) const
{
    if (frequencyPerLine() && !(frequency.hi > 0.0_x))
        return {LevelResult::frequencyNotPositive, {}};
    // The factor was built without the source reference's size, so multiplying the velocity by it
    // applies the rest: unit and amplitude, or target reference, and any frequency factor.
    const WideReal factor = frequencyPerLine() ? atFrequency(frequency).factor : fixedFactor_;
    const WideReal value = WideReal{velocity, 0.0_x} * factor;
    if (setup_.direction == LevelDirection::levelsToValues)
        return finish(value, false);
    if (setup_.toReference.toolFormula)
        return finish(value, true);
    return finish(decibels(value), false);
}

} // namespace levels
