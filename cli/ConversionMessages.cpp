/*
 * Turns failure codes into the one-line reasons printed beside an entry. conversionReason chooses
 * by the kind of failure, passing a text that is no number on to notANumberReason and a formula
 * error to oneLineMessage. The latter joins the engine's two-line message and changes it from
 * Windows-1251 to UTF-8. Nothing here keeps state between calls.
 */
#include "cli/ConversionMessages.h"

#include "conversion/ConversionSettings.h"
#include "core/Cp1251.h"
#include "core/NumberEntry.h"
#include "core/TextNumbers.h"
#include "expr/ErrorMessage.h"
#include "levels/DecimalReading.h"

namespace vibroconv {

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
    // Only an entry that readEntry calls invalid gets here. If its lowercased text still has the
    // form of a number, its size is at fault, not its spelling.
    if (flowkit::isNumberText(flowkit::lowerAscii(entry)))
        return levels::beyondRangeReason;
    return "not a number";
}

std::string conversionReason(const Conversion& conversion, std::string_view entry)
{
    switch (conversion.failure) {
    case ConversionFailure::none:
        break;
    case ConversionFailure::notNumber:
        return notANumberReason(entry);
    case ConversionFailure::belowThreshold:
        return warningText;
    case ConversionFailure::velocityNotPositive:
        return "a velocity must be greater than 0";
    case ConversionFailure::levelBeyondRange:
        return "level beyond the range of the tool's formula";
    case ConversionFailure::formula:
        return oneLineMessage(conversion.errorCode, conversion.position);
    }
    return {};
}

// Replaces the first line break only, skipping both its bytes: "a\r\nb" with a blank gives "a b".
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

std::string oneLineMessage(std::int16_t errorCode, std::int16_t position)
{
    return flowkit::cp1251ToUtf8(joinLines(flowkit::errorMessage(errorCode, position), " "));
}

} // namespace vibroconv
