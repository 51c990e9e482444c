/*
 * Turns the parsed command line into a LevelSetup (what is converted into what) and a LevelLayout
 * (how lines are read and written), or into one usage error. readLevelOptions works in stages that
 * build on each other: conflicts between options come first, then the direction, references,
 * units, amplitudes and frequency, and last the columns, which need the finished setup to tell
 * whether each line brings its own frequency. The helpers before it word the errors, pick the
 * total and parse the column list. A failure leaves setup and layout partly filled, so a caller
 * has to look at the error before using either.
 */
#include "cli/LevelOptions.h"

#include "cli/MessageText.h"
#include "levels/DecimalReading.h"
#include "levels/UnitNumber.h"

namespace vibroconv {

namespace {

// "--option 'value': reason".
std::string optionError(const char* option, std::string_view value, const std::string& reason)
{
    return std::string(option) + " " + quote(value) + ": " + reason;
}

std::string unitError(const char* option, std::string_view value)
{
    return optionError(option, value, "unknown unit; units: " + levels::knownUnits());
}

// The total asked for, or an error when more than one is.
LevelTotal readTotal(const CommandLine& line, std::string& error)
{
    // Each flag adds 0 or 1, so --sum with --leq counts 2 and is refused.
    const int count = line.sum + line.mean + line.leq + line.a8 + line.vdv;
    if (count > 1)
        error = "--sum, --mean, --leq, --a8 and --vdv cannot be used together";
    // A total is returned even when several were asked for, the first in this order, so the caller
    // has to test the error and not the result.
    return line.sum    ? LevelTotal::sum
           : line.mean ? LevelTotal::mean
           : line.leq  ? LevelTotal::leq
           : line.a8   ? LevelTotal::dailyExposure
           : line.vdv  ? LevelTotal::doseValue
                       : LevelTotal::none;
}

// The options that have no use with --a8 or --vdv, which read plain values: the first
// given, or null.
const char* exposureConflict(const CommandLine& line)
{
    // The order of the table decides which option the message names when several conflict: with
    // --ref and --freq both given, --ref is reported.
    const std::pair<bool, const char*> given[] = {
        {!line.reference.empty(), "--ref"},
        {!line.toReference.empty(), "--to-ref"},
        {!line.toUnit.empty(), "--to-unit"},
        {!line.toAmplitude.empty(), "--to-amplitude"},
        {!line.weighting.empty(), "--weight"},
        {!line.frequency.empty(), "--freq"},
        {!line.amplitude.empty(), "--amplitude"},
        {!line.zone.empty(), "--zone"},
        {line.values, "--values"},
        {line.action == CommandLine::Action::toDecibels, "--to-db"},
        {line.vdv && !line.unit.empty(), "--unit"}, // VDV is in m/s^1.75 only
    };
    // The names are string literals, so the returned pointer stays valid after the table is gone.
    for (const auto& [isGiven, name] : given)
        if (isGiven)
            return name;
    return nullptr;
}

// --columns LIST: level (or value), freq, duration, and "-" for a column read past.
bool readColumns(std::string_view list, LevelColumns& columns, std::string& reason)
{
    // The defaults describe a line that holds the number alone, with a count of 1. A list counts
    // its own columns, so the count has to start again from 0.
    columns = LevelColumns{};
    columns.named = true;
    columns.count = 0;
    // A flag of its own is needed to notice a second number column: 0 is both the default of
    // columns.number and a valid position, while the other two columns start as absent.
    bool number = false;
    for (std::size_t start = 0;;) {
        // For the last name find gives npos, which min turns into the list's size; that is also
        // what ends the loop below. A trailing comma, as in "level,", leaves an empty last name,
        // which is refused as an unknown column.
        const std::size_t end = std::min(list.find(',', start), list.size());
        const std::string_view name = list.substr(start, end - start);
        // Every name takes a position, "-" included, so the columns after it keep their true
        // places: "level,-,duration" gives number 0, duration 2 and a count of 3.
        const std::size_t at = columns.count++;
        if (name == "level" || name == "value") {
            if (number) {
                reason = "one level (or value) column only";
                return false;
            }
            number = true;
            columns.number = at;
        } else if (name == "freq") {
            if (columns.frequency != LevelColumns::absent) {
                reason = "one freq column only";
                return false;
            }
            columns.frequency = at;
        } else if (name == "duration") {
            if (columns.duration != LevelColumns::absent) {
                reason = "one duration column only";
                return false;
            }
            columns.duration = at;
        } else if (name != "-") {
            reason = "unknown column " + quote(name) + "; columns: level value freq duration -";
            return false;
        }
        if (end == list.size())
            break;
        start = end + 1;
    }
    if (!number) {
        reason = "no level (or value) column";
        return false;
    }
    return true;
}

} // namespace

LevelOptions readLevelOptions(const CommandLine& line)
{
    LevelOptions options;
    levels::LevelSetup& setup = options.setup;
    LevelLayout& layout = options.layout;
    layout.exact = line.exact;
    layout.decimalComma = line.decimalComma;
    // The decimal comma holds for the numbers inside --ref, --to-ref and --freq too, not just for
    // those in the input lines.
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
    // Returns before readTotal, which could otherwise replace this message with its own.
    if (!error.empty())
        return options;
    layout.total = readTotal(line, error);
    const bool exposure = line.a8 || line.vdv;
    // Values come out in three cases: a target unit, --values, or an exposure total. This both
    // guards --to-amplitude and picks the direction below.
    const bool valuesOut = !line.toUnit.empty() || line.values || exposure;
    if (!error.empty())
        return options;
    // The table behind exposureConflict refuses --to-db and --to-ref among others, so an exposure
    // that gets past this point is sure to convert values to values.
    if (exposure && exposureConflict(line) != nullptr)
        error = std::string(exposureConflict(line)) + " has no use with " +
                (line.a8 ? "--a8" : "--vdv");
    else if (!line.toUnit.empty() && toDb)
        error = "--to-unit (values to values) and --to-db cannot be used together";
    else if (!line.toUnit.empty() && !line.toReference.empty())
        error = "--to-unit (values to values) and --to-ref cannot be used together";
    else if (line.values && toDb)
        error = "--values has no use with --to-db, which reads values";
    else if (line.values && !line.toReference.empty())
        error = "--values and --to-ref cannot be used together";
    else if (!line.toAmplitude.empty() && !valuesOut)
        error = "--to-amplitude needs --to-unit (or --values): values in, values out";
    // Tests that the error is still empty so that a conflict found above keeps its message.
    if (error.empty() && !line.limits.empty() && !exposure)
        error = "--limits needs --a8 or --vdv";
    if (!error.empty())
        return options;
    layout.header = line.header;
    // With a decimal comma the comma belongs to the numbers, so the fields are split at ";"
    // instead, as in "3,5;80". A tab has no such clash.
    if (line.csv)
        layout.separator = line.decimalComma ? ';' : ',';
    else if (line.tsv)
        layout.separator = '\t';

    // The checks above let at most one of these three conditions hold, so their order does not
    // matter. With none of them, levels are converted to values.
    setup.direction = valuesOut                   ? levels::LevelDirection::valuesToValues
                      : toDb                      ? levels::LevelDirection::valuesToLevels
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
            error = unitError("--unit", line.unit);
            return options;
        }
    }
    if (!line.toUnit.empty()) {
        setup.toUnit = levels::findUnit(line.toUnit);
        if (setup.toUnit == nullptr) {
            error = unitError("--to-unit", line.toUnit);
            return options;
        }
    }
    // Has to follow both unit lookups: --values gives results in the unit of the input unless
    // --to-unit names another.
    if (line.values && setup.toUnit == nullptr)
        setup.toUnit = setup.unit;
    // Levels summed, averaged or made into a Leq give a level against the same reference
    // (unless values are asked for); the energetic sum of levels is the same against any
    // reference, so the tool's own levels are summed by the definition too.
    const bool energetic = layout.total == LevelTotal::sum || layout.total == LevelTotal::mean ||
                           layout.total == LevelTotal::leq;
    // Giving --unit or --amplitude counts as asking for values and keeps the direction as it was.
    if (energetic && setup.direction == levels::LevelDirection::levelsToValues &&
        line.unit.empty() && line.amplitude.empty()) {
        setup.direction = levels::LevelDirection::levelsToLevels;
        // Cleared before the copy, so that both references leave the tool's formula.
        setup.reference.toolFormula = false;
        setup.toReference = setup.reference;
    }
    if (exposure) {
        const levels::Unit& si = levels::siUnit(levels::Quantity::acceleration);
        // Without --unit the input is taken in the SI unit. With --a8 another unit of acceleration
        // may be given, and the result is still in SI.
        if (setup.unit == nullptr)
            setup.unit = &si;
        setup.toUnit = &si;
        if (setup.unit->quantity != levels::Quantity::acceleration) {
            error = optionError("--unit", line.unit, "not a unit of acceleration");
            return options;
        }
    }
    if (!line.limits.empty()) {
        layout.limits = true;
        if (!levels::readExposure(line.limits, layout.exposure)) {
            error = optionError("--limits", line.limits, "not hand-arm or whole-body");
            return options;
        }
        // This test belongs inside the --limits block and after readExposure: handArm is also the
        // default of layout.exposure, so outside the block a plain --vdv would be refused as well.
        if (line.vdv && layout.exposure == levels::Exposure::handArm) {
            error = optionError("--limits", line.limits,
                                "VDV has action and limit values for the whole body only");
            return options;
        }
    }
    if (!line.weighting.empty()) {
        setup.weighting = levels::findWeighting(line.weighting);
        if (setup.weighting == nullptr) {
            error = optionError("--weight", line.weighting,
                                "unknown weighting; weightings: " + levels::knownWeightings());
            return options;
        }
    }
    if (!line.amplitude.empty() && !levels::readAmplitude(line.amplitude, setup.amplitude)) {
        error = optionError("--amplitude", line.amplitude, "not rms, peak or pp");
        return options;
    }
    // Has to follow the reading of --amplitude: without --to-amplitude, peak values in give peak
    // values out.
    setup.toAmplitude = setup.amplitude;
    if (!line.toAmplitude.empty() && !levels::readAmplitude(line.toAmplitude, setup.toAmplitude)) {
        error = optionError("--to-amplitude", line.toAmplitude, "not rms, peak or pp");
        return options;
    }
    if (!line.frequency.empty()) {
        setup.fixedFrequency = true;
        layout.frequencyText = line.frequency;
        // There is no default case, so a status added to the enum without a case here would pass
        // as a good frequency.
        switch (levels::readFrequency(line.frequency, point, setup.frequency)) {
        case levels::UnitNumberStatus::ok:
            break;
        case levels::UnitNumberStatus::notNumber:
            error = optionError("--freq", line.frequency, "not a number (Hz)");
            return options;
        case levels::UnitNumberStatus::beyondRange:
            error = optionError("--freq", line.frequency, levels::beyondRangeReason);
            return options;
        case levels::UnitNumberStatus::unknownUnit:
            error = optionError("--freq", line.frequency,
                                std::string("unknown frequency unit; units: ") +
                                    levels::frequencyUnits());
            return options;
        }
    }
    // --freq may be there for the zones alone, to make velocities of the results.
    const bool zoneFrequency = !line.zone.empty() && setup.fixedFrequency &&
                               setup.frequency.hi > 0.0 &&
                               levels::LevelConversion(setup).to() != levels::Quantity::velocity;
    // Only a frequency above zero, given with --zone for results that are not velocities, skips
    // setupError; zero or a negative one still goes through it.
    reason = zoneFrequency ? std::string() : levels::setupError(setup);
    if (!reason.empty()) {
        error = optionError("--freq", line.frequency, reason);
        return options;
    }

    // Built only now because nothing below changes the setup, and the answers of to() and
    // frequencyPerLine() steer the checks that follow.
    const levels::LevelConversion conversion(setup);
    if (!line.zone.empty()) {
        layout.zone = levels::findZoneScheme(line.zone);
        if (layout.zone == nullptr) {
            error = optionError("--zone", line.zone,
                                "unknown scheme; schemes: " + levels::knownZoneSchemes());
            return options;
        }
        // A result of another quantity converts at its line's frequency; a total has none.
        if (conversion.to() != levels::Quantity::velocity && !setup.fixedFrequency &&
            (!conversion.frequencyPerLine() || layout.total != LevelTotal::none)) {
            // Example: accelerations without --freq pass when each line carries its frequency and
            // no total is asked for, but the same lines with --sum end here.
            error = optionError("--zone", line.zone,
                                std::string("the zones are of velocities; the results are of ") +
                                    levels::quantityName(conversion.to()) +
                                    " (give --freq to convert them)");
            return options;
        }
    }
    const bool durations = line.leq || line.a8;
    LevelColumns& columns = layout.columns;
    if (!line.columns.empty()) {
        if (!readColumns(line.columns, columns, reason)) {
            error = optionError("--columns", line.columns, reason);
            return options;
        }
        // Only the position is dropped. The column stays in columns.count, so lines are still
        // expected to have it.
        if (!conversion.frequencyPerLine())
            columns.frequency = LevelColumns::absent; // read past, as "-"
        else if (columns.frequency == LevelColumns::absent)
            error = optionError("--columns", line.columns,
                                "no freq column, and each line needs a frequency (or give --freq)");
        // These checks do not return, so when both the freq and the duration column are missing,
        // the message about the duration is the one that stays.
        if (durations && columns.duration == LevelColumns::absent)
            error = optionError("--columns", line.columns,
                                std::string("no duration column, which ") +
                                    (line.a8 ? "--a8" : "--leq") + " needs");
        else if (!durations && columns.duration != LevelColumns::absent)
            error = optionError("--columns", line.columns,
                                "a duration column has use only with --leq or --a8");
    } else {
        // The number stands at 0 and count starts at 1, so the order of these two steps fixes the
        // default layout: with a frequency per line and --leq, frequency is 1, duration 2 and the
        // count 3; with --freq given, duration moves to 1.
        if (conversion.frequencyPerLine())
            columns.frequency = columns.count++;
        if (durations)
            columns.duration = columns.count++;
    }
    return options;
}

} // namespace vibroconv
