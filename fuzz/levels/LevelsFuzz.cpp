// Any byte string as the levels read it: its first line as a reference (--ref), the rest
// as the lines of a conversion, and every part as a number. No crash, no undefined
// behaviour, and the properties the command line relies on: a 15-digit text reads back to
// a number that is written as the same text, and a conversion's result is a number within
// the range of 64-bit reals (a level's value never 0) or a reason.
#include "levels/DecimalReading.h"
#include "levels/LevelConversion.h"
#include "levels/WideText.h"

#include "core/ExactPrecision.h"

#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Writes `x` and checks that the text reads back to a value written the same way.
void checkWritten(levels::WideReal x)
{
    char text[levels::maxWideTextLength];
    const std::string_view written(
        text, static_cast<std::size_t>(levels::wideRealToText(x, text) - text));
    levels::WideReal again;
    if (levels::readWholeDecimal(written, '.', again) != levels::NumberStatus::ok)
        std::abort();
    char second[levels::maxWideTextLength];
    if (std::string_view(second, static_cast<std::size_t>(levels::wideRealToText(again, second) -
                                                          second)) != written)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const flowkit::ExactPrecision pinned;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = text.find('\n');
    const std::string_view first = text.substr(0, lineEnd);
    const std::string_view rest =
        lineEnd == std::string_view::npos ? std::string_view{} : text.substr(lineEnd + 1);
    const char point = size > 0 && (data[0] & 1) ? ',' : '.';

    levels::LevelSetup setup;
    std::string error;
    if (!levels::readReference(first, point, setup.reference, error)) {
        if (error.empty())
            std::abort(); // a reference that is none says why
        (void)levels::readReference("iso-v", '.', setup.reference, error);
    }
    (void)levels::findUnit(first);
    levels::WideReal x;
    if (levels::readWholeDecimal(first, point, x) == levels::NumberStatus::ok &&
        !(x.hi <= DBL_MAX && x.hi >= -DBL_MAX))
        std::abort(); // a number read is within the 64-bit range
    if (levels::readWholeDecimal(first, point, x) == levels::NumberStatus::ok)
        checkWritten(x);

    // The rest, as a level or value and a frequency, through each direction.
    const levels::DecimalReading input = levels::readDecimal(rest, point);
    const levels::DecimalReading frequency = levels::readDecimal(rest.substr(input.length), point);
    if (input.status != levels::NumberStatus::ok || setup.reference.toolFormula)
        return 0;
    for (const auto direction :
         {levels::LevelDirection::levelsToValues, levels::LevelDirection::valuesToLevels,
          levels::LevelDirection::levelsToLevels}) {
        setup.direction = direction;
        setup.toReference = setup.reference;
        setup.unit = levels::findUnit(size % 3 == 0 ? "mm/s2" : size % 3 == 1 ? "um" : "in/s");
        const levels::LevelConversion conversion(setup);
        const levels::LevelResult result = conversion.convert(input.value, frequency.value);
        if (result.kind == levels::LevelResult::ok) {
            if (!(result.value.hi <= DBL_MAX && result.value.hi >= -DBL_MAX))
                std::abort();
            // 10^(L/20) times a reference is never 0: a value too small is below the range.
            if (direction == levels::LevelDirection::levelsToValues && result.value.hi == 0.0)
                std::abort();
            checkWritten(result.value);
        }
    }
    return 0;
}
