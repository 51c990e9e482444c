#include "conversion/EntryConverter.h"

#include "conversion/ConversionSettings.h"
#include "core/Comparator.h"
#include "core/Cp1251.h"
#include "core/NumberEntry.h"
#include "core/TextNumbers.h"
#include "expr/ErrorMessage.h"

namespace vibroconv {

namespace {

// The inverse of the conversion formula, with the same constants.
constexpr const char* inverseFormula = "ln( %1 / 0.00000005 ) / 0.1151292546";

constexpr const char* velocityNotPositive = "a velocity must be greater than 0";

// Above about 8.99e300 m/s the inverse's quotient leaves the 64-bit reals: the level is
// above about 6165 dB, where the tool's own formula fails to convert it too.
constexpr const char* levelBeyondRange = "level beyond the range of the tool's formula";

} // namespace

EntryConverter::EntryConverter(Direction direction)
    : direction_(direction),
      formula_(direction == Direction::toVelocity ? conversionFormula : inverseFormula)
{
}

std::string joinLines(const std::string& message, std::string_view separator)
{
    const auto lineBreak = message.find("\r\n");
    if (lineBreak == std::string::npos)
        return message;
    std::string joined = message.substr(0, lineBreak);
    joined += separator;
    joined += std::string_view(message).substr(lineBreak + 2);
    return joined;
}

std::string notANumberReason(std::string_view entry)
{
    switch (flowkit::readEntry(entry).kind) {
    case flowkit::EntryKind::number:
        return {};
    case flowkit::EntryKind::empty:
        return "empty entry";
    case flowkit::EntryKind::unfinished:
        return "not a number (unfinished)";
    case flowkit::EntryKind::invalid:
        break;
    }
    if (flowkit::isNumberText(flowkit::lowerAscii(entry)))
        return "number beyond the range of 64-bit reals";
    return "not a number";
}

std::string oneLineMessage(std::int16_t errorCode, std::int16_t position)
{
    return flowkit::cp1251ToUtf8(joinLines(flowkit::errorMessage(errorCode, position), " "));
}

Conversion EntryConverter::convert(std::string_view entry)
{
    const flowkit::EntryReading reading = flowkit::readEntry(entry);
    if (reading.kind != flowkit::EntryKind::number)
        return {false, 0.0, notANumberReason(entry)};

    // The comparator's test: the entry as a real against the threshold as a real.
    if (direction_ == Direction::toVelocity &&
        flowkit::comparatorHolds(reading.value, entryThreshold, entryRelation))
        return {false, 0.0, warningText};

    return convertNumber(reading.value);
}

Conversion EntryConverter::convertNumber(double number)
{
    // A velocity has a level only when it is above 0 (the logarithm of the inverse).
    if (direction_ == Direction::toDecibels && !(number > 0.0))
        return {false, 0.0, velocityNotPositive};

    const flowkit::FormulaOutcome outcome = formula_.evaluate({&number, 1});
    if (direction_ == Direction::toDecibels && outcome.errorCode == flowkit::errCalc)
        return {false, 0.0, levelBeyondRange};
    if (!outcome.ok())
        return {false, 0.0, oneLineMessage(outcome.errorCode, outcome.position)};
    return {true, outcome.value, {}};
}

} // namespace vibroconv
