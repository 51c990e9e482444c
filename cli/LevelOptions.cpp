#include "cli/LevelOptions.h"

#include "cli/MessageText.h"
#include "levels/DecimalReading.h"

namespace vibroconv {

namespace {

// "--option 'value': reason".
std::string optionError(const char* option, std::string_view value, const std::string& reason)
{
    return std::string(option) + " " + quote(value) + ": " + reason;
}

} // namespace

LevelOptions readLevelOptions(const CommandLine& line)
{
    LevelOptions options;
    levels::LevelSetup& setup = options.setup;
    LevelLayout& layout = options.layout;
    layout.exact = line.exact;
    layout.decimalComma = line.decimalComma;
    const char point = line.decimalComma ? ',' : '.';
    std::string& error = options.error;

    const bool toDb = line.action == CommandLine::Action::toDecibels;
    if (line.csv && line.tsv)
        error = "--csv and --tsv cannot be used together";
    else if (!line.toReference.empty() && toDb)
        error = "--to-ref (levels to levels) and --to-db cannot be used together";
    else if (!line.toReference.empty() && !line.unit.empty())
        error = "--unit has no use with --to-ref: levels in, levels out";
    else if (!line.toReference.empty() && !line.amplitude.empty())
        error = "--amplitude has no use with --to-ref: levels are of RMS values";
    if (!error.empty())
        return options;
    if (line.csv)
        layout.separator = line.decimalComma ? ';' : ',';
    else if (line.tsv)
        layout.separator = '\t';

    setup.direction = toDb                        ? levels::LevelDirection::valuesToLevels
                      : !line.toReference.empty() ? levels::LevelDirection::levelsToLevels
                                                  : levels::LevelDirection::levelsToValues;
    std::string reason;
    setup.reference = levels::toolReference();
    if (!line.reference.empty() &&
        !levels::readReference(line.reference, point, setup.reference, reason)) {
        error = optionError("--ref", line.reference, reason);
        return options;
    }
    if (!line.toReference.empty() &&
        !levels::readReference(line.toReference, point, setup.toReference, reason)) {
        error = optionError("--to-ref", line.toReference, reason);
        return options;
    }
    if (!line.unit.empty()) {
        setup.unit = levels::findUnit(line.unit);
        if (setup.unit == nullptr) {
            error =
                optionError("--unit", line.unit, "unknown unit; units: " + levels::knownUnits());
            return options;
        }
    }
    if (!line.amplitude.empty() && !levels::readAmplitude(line.amplitude, setup.amplitude)) {
        error = optionError("--amplitude", line.amplitude, "not rms, peak or pp");
        return options;
    }
    if (!line.frequency.empty()) {
        setup.fixedFrequency = true;
        layout.frequencyText = line.frequency;
        switch (levels::readWholeDecimal(line.frequency, point, setup.frequency)) {
        case levels::NumberStatus::ok:
            break;
        case levels::NumberStatus::notNumber:
            error = optionError("--freq", line.frequency, "not a number (Hz)");
            return options;
        case levels::NumberStatus::beyondRange:
            error = optionError("--freq", line.frequency, levels::beyondRangeReason);
            return options;
        }
    }
    reason = levels::setupError(setup);
    if (!reason.empty())
        error = optionError("--freq", line.frequency, reason);
    return options;
}

} // namespace vibroconv
