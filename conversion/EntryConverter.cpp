#include "conversion/EntryConverter.h"

#include "conversion/ConversionSettings.h"
#include "core/Comparator.h"
#include "core/NumberEntry.h"

namespace vibroconv {

namespace {

// The inverse of the conversion formula, with the same constants.
constexpr const char* inverseFormula = "ln( %1 / 0.00000005 ) / 0.1151292546";

} // namespace

EntryConverter::EntryConverter(Direction direction)
    : direction_(direction),
      formula_(direction == Direction::toVelocity ? conversionFormula : inverseFormula)
{
}

Conversion EntryConverter::convert(std::string_view entry)
{
    const flowkit::EntryReading reading = flowkit::readEntry(entry);
    if (reading.kind != flowkit::EntryKind::number)
        return {ConversionFailure::notNumber};

    // The comparator's test: the entry as a real against the threshold as a real.
    if (direction_ == Direction::toVelocity &&
        flowkit::comparatorHolds(reading.value, entryThreshold, entryRelation))
        return {ConversionFailure::belowThreshold};

    return convertNumber(reading.value);
}

Conversion EntryConverter::convertNumber(double number)
{
    // A velocity has a level only when it is above 0 (the logarithm of the inverse).
    if (direction_ == Direction::toDecibels && !(number > 0.0))
        return {ConversionFailure::velocityNotPositive};

    const flowkit::FormulaOutcome outcome = formula_.evaluate({&number, 1});
    if (direction_ == Direction::toDecibels && outcome.errorCode == flowkit::errCalc)
        return {ConversionFailure::levelBeyondRange};
    if (!outcome.ok())
        return {ConversionFailure::formula, 0.0, outcome.errorCode, outcome.position};
    return {ConversionFailure::none, outcome.value};
}

} // namespace vibroconv
