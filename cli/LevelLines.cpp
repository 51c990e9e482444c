#include "cli/LevelLines.h"

#include "cli/ConversionMessages.h"
#include "cli/MessageText.h"
#include "cli/ResultText.h"
#include "core/BlankInLine.h"
#include "core/Cp1251.h"
#include "levels/DecimalReading.h"
#include "levels/LevelMath.h"
#include "levels/UnitNumber.h"
#include "levels/WideText.h"

#include <algorithm>
#include <cfloat>

namespace vibroconv {

namespace {

const char* numberReason(levels::NumberStatus status)
{
    return status == levels::NumberStatus::beyondRange ? levels::beyondRangeReason : "not a number";
}

std::string unitNumberReason(levels::UnitNumberStatus status, const char* kind, const char* units)
{
    switch (status) {
    case levels::UnitNumberStatus::ok:
    case levels::UnitNumberStatus::notNumber:
        break;
    case levels::UnitNumberStatus::beyondRange:
        return levels::beyondRangeReason;
    case levels::UnitNumberStatus::unknownUnit:
        return std::string("unknown ") + kind + " unit; units: " + units;
    }
    return "not a number";
}

constexpr levels::WideReal one{1.0, 0.0};

} // namespace

LevelLines::LevelLines(const levels::LevelSetup& setup, const LevelLayout& layout,
                       levels::EnergyTotal* total)
    : setup_(setup), conversion_(setup), layout_(layout), point_(layout.decimalComma ? ',' : '.'),
      toVelocity_(Direction::toVelocity), toDecibels_(Direction::toDecibels), total_(total)
{
    // Sums, means and Leq take each line's energy straight from what it reads.
    const bool toolOut = (setup_.direction == levels::LevelDirection::valuesToLevels &&
                          setup_.reference.toolFormula) ||
                         (setup_.direction == levels::LevelDirection::levelsToLevels &&
                          setup_.toReference.toolFormula);
    energies_ = (layout_.total == LevelTotal::sum || layout_.total == LevelTotal::mean ||
                 layout_.total == LevelTotal::leq) &&
                !conversion_.toolLevelsIn() && !toolOut;
    if (layout_.zone == nullptr)
        return;
    // mm/s RMS from a result: a value's unit and amplitude, or a level's reference; and
    // between quantities, 2 pi f at the fixed frequency.
    if (levelsOut()) {
        const levels::Reference& reference =
            setup_.direction == levels::LevelDirection::levelsToLevels ? setup_.toReference
                                                                       : setup_.reference;
        zoneScale_ = reference.size;
    } else {
        const bool toUnit = setup_.direction == levels::LevelDirection::valuesToValues;
        zoneScale_ = levels::unitSize(toUnit ? conversion_.toUnit() : conversion_.unit()) /
                     levels::amplitudeFactor(toUnit ? setup_.toAmplitude : setup_.amplitude);
    }
    zoneScale_ = zoneScale_ * 1000.0;
    if (setup_.fixedFrequency)
        zoneScale_ = toVelocity(zoneScale_, setup_.frequency);
}

levels::WideReal LevelLines::toVelocity(const levels::WideReal& x,
                                        const levels::WideReal& frequency) const
{
    const levels::WideReal w = levels::wide::twoPi * frequency;
    switch (conversion_.to()) {
    case levels::Quantity::acceleration:
        return x / w;
    case levels::Quantity::displacement:
        return x * w;
    case levels::Quantity::velocity:
        break;
    }
    return x;
}

bool LevelLines::levelsOut() const
{
    return setup_.direction == levels::LevelDirection::valuesToLevels ||
           setup_.direction == levels::LevelDirection::levelsToLevels;
}

bool LevelLines::linePerLine() const
{
    return layout_.total == LevelTotal::none ||
           (layout_.total == LevelTotal::dailyExposure && layout_.separator != 0);
}

bool LevelLines::split(std::string_view line)
{
    // Fields are separated by blanks, or by one "," or ";" with blanks around it (";"
    // alone with a decimal comma).
    fields_.clear();
    const auto isSeparator = [this](char c) { return c == ';' || (c == ',' && point_ != ','); };
    std::size_t i = 0;
    while (i < line.size() && flowkit::isBlankInLine(line[i]))
        ++i;
    if (i == line.size())
        return true;
    for (;;) {
        std::size_t end = i;
        while (end < line.size() && !flowkit::isBlankInLine(line[end]) && !isSeparator(line[end]))
            ++end;
        fields_.push_back(line.substr(i, end - i));
        i = end;
        while (i < line.size() && flowkit::isBlankInLine(line[i]))
            ++i;
        bool separated = false;
        if (i < line.size() && isSeparator(line[i])) {
            separated = true;
            ++i;
            while (i < line.size() && flowkit::isBlankInLine(line[i]))
                ++i;
        }
        if (i == line.size()) {
            if (separated)
                fields_.emplace_back(); // a separator at the end: an empty last field
            break;
        }
    }
    for (std::string_view field : fields_)
        if (field.empty())
            return false;
    return true;
}

std::string LevelLines::missingColumn(std::size_t column) const
{
    const LevelColumns& columns = layout_.columns;
    std::string reason = "column ";
    appendNumber(reason, column + 1);
    reason += " missing";
    if (column == columns.frequency) {
        reason += ": the frequency in Hz, ";
        if (conversion_.from() != conversion_.to()) {
            reason += "to convert ";
            reason += levels::quantityName(conversion_.from());
            reason += " into ";
            reason += levels::quantityName(conversion_.to());
        } else {
            reason += "for the weighting ";
            reason += setup_.weighting->name;
        }
        reason += " (or give --freq)";
    } else if (column == columns.duration) {
        reason += ": the duration (s, min or h; bare: hours)";
    }
    return reason;
}

bool LevelLines::run(std::string_view lineUtf8, LineFault fault, unsigned long long number,
                     std::string& out, std::string& err)
{
    if (fault != LineFault::none)
        return fail(number, 0, lineUtf8,
                    fault == LineFault::tooLong ? "line too long" : faultReason(fault), out, err);
    if (layout_.header && number == 1) {
        headerLine(lineUtf8, out);
        return true;
    }
    const bool emptyField = !split(lineUtf8);
    const LevelColumns& columns = layout_.columns;
    if (emptyField) {
        for (std::size_t i = 0; i < fields_.size(); ++i)
            if (fields_[i].empty())
                return fail(number, i + 1, {}, "empty column", out, err);
    }
    if (fields_.size() < columns.count) {
        if (fields_.empty())
            return fail(number, 0, lineUtf8, "empty line", out, err);
        return fail(number, 0, lineUtf8, missingColumn(fields_.size()), out, err);
    }
    if (fields_.size() > columns.count) {
        std::string reason =
            columns.count == 1 ? "one column expected"
            : !columns.named && columns.count == 2 && columns.frequency != LevelColumns::absent
                ? "two columns expected (and a frequency)"
                : "";
        if (reason.empty()) {
            appendNumber(reason, columns.count);
            reason += " columns expected";
        }
        return fail(number, columns.count + 1, fields_[columns.count], reason, out, err);
    }

    levels::WideReal frequency;
    if (columns.frequency != LevelColumns::absent) {
        const levels::UnitNumberStatus status =
            levels::readFrequency(fields_[columns.frequency], point_, frequency);
        if (status != levels::UnitNumberStatus::ok)
            return fail(number, columns.frequency + 1, fields_[columns.frequency],
                        unitNumberReason(status, "frequency", levels::frequencyUnits()), out, err);
    }
    levels::WideReal hours;
    if (columns.duration != LevelColumns::absent) {
        const std::string_view text = fields_[columns.duration];
        const levels::UnitNumberStatus status = levels::readDuration(text, point_, hours);
        if (status != levels::UnitNumberStatus::ok)
            return fail(number, columns.duration + 1, text,
                        unitNumberReason(status, "duration", levels::durationUnits()), out, err);
        if (hours.hi < 0.0)
            return fail(number, columns.duration + 1, text, "a duration cannot be negative", out,
                        err);
    }
    const std::size_t numberColumn = columns.number + 1;
    levels::LevelResult result;
    const std::string_view input = fields_[columns.number];
    if (conversion_.toolLevelsIn()) {
        // A level the tool's formula converts, read as the tool reads it.
        std::string_view text = flowkit::asCp1251(input, entry_);
        std::string dotted;
        if (layout_.decimalComma) { // the tool reads a decimal point only
            dotted.assign(text);
            for (char& c : dotted)
                if (c == ',')
                    c = '.';
            text = dotted;
        }
        const Conversion velocity = toVelocity_.convert(text);
        if (!velocity.ok())
            return fail(number, numberColumn, input, conversionReason(velocity, text), out, err);
        result = conversion_.convertToolVelocity(velocity.value, frequency);
        // The tool's own velocity, untouched: its own text, as the tool writes it.
        if (result.kind == levels::LevelResult::ok && result.value.lo == 0.0 &&
            result.value.hi == velocity.value) {
            result.kind = levels::LevelResult::toolVelocity;
            result.value.hi = velocity.value;
        }
    } else {
        levels::WideReal x;
        const levels::NumberStatus status = levels::readWholeDecimal(input, point_, x);
        if (status != levels::NumberStatus::ok)
            return fail(number, numberColumn, input, numberReason(status), out, err);
        result = energies_ ? conversion_.energy(x, frequency) : conversion_.convert(x, frequency);
    }
    if (energies_ && result.kind == levels::LevelResult::ok) {
        if (layout_.total == LevelTotal::leq)
            total_->add(result.value, hours);
        else
            total_->add(result.value);
        return true;
    }

    Value value;
    switch (result.kind) {
    case levels::LevelResult::ok:
        value.value = result.value;
        break;
    case levels::LevelResult::toolVelocity: {
        const auto velocity = static_cast<double>(result.value.hi);
        value.wide = false;
        if (setup_.direction == levels::LevelDirection::levelsToValues) {
            value.tool = velocity;
            break;
        }
        // A level by the tool's formula.
        const Conversion level = toDecibels_.convertNumber(velocity);
        if (!level.ok())
            return fail(number, 0, lineUtf8, conversionReason(level, {}), out, err);
        value.tool = level.value;
        break;
    }
    case levels::LevelResult::overflow:
        return fail(number, 0, lineUtf8, "result beyond the range of 64-bit reals", out, err);
    case levels::LevelResult::underflow:
        return fail(number, 0, lineUtf8, "result below the range of 64-bit reals", out, err);
    case levels::LevelResult::notPositive:
        return fail(number, numberColumn, input, "a value must be greater than 0 to have a level",
                    out, err);
    case levels::LevelResult::frequencyNotPositive:
        return fail(number, columns.frequency + 1, fields_[columns.frequency],
                    "the frequency must be greater than 0", out, err);
    }
    if (layout_.total != LevelTotal::none)
        return accumulate(value, hours, number, lineUtf8, out, err);

    if (layout_.separator != 0) {
        for (std::string_view field : fields_) {
            out += field;
            out += layout_.separator;
        }
    }
    appendValue(out, value);
    if (layout_.zone != nullptr)
        appendZone(out, value.asWide(), frequency);
    out.push_back('\n');
    return true;
}

bool LevelLines::accumulate(const Value& value, const levels::WideReal& hours,
                            unsigned long long number, std::string_view line, std::string& out,
                            std::string& err)
{
    const levels::WideReal x = value.asWide();
    // The energy of the line: 10^(L/10) of a level, the square of a value (of a dose
    // value, its fourth power).
    levels::WideReal e = levelsOut() ? levels::timesLevel(one, {x.hi * 2.0, x.lo * 2.0}) : x * x;
    if (layout_.total == LevelTotal::doseValue)
        e = e * e;
    if (!(e.hi - e.hi == 0.0)) // not finite
        return fail(number, 0, line, "result beyond the range of a total", out, err);
    switch (layout_.total) {
    case LevelTotal::leq:
    case LevelTotal::dailyExposure:
        total_->add(e, hours);
        break;
    default:
        total_->add(e);
        break;
    }
    if (!linePerLine())
        return true;
    // A(8) in a table: each operation's partial A(8) and points beside it.
    const levels::WideReal dose = e * hours;
    for (std::string_view field : fields_) {
        out += field;
        out += layout_.separator;
    }
    appendWide(out, levels::dailyExposure(dose));
    out += layout_.separator;
    appendWide(out, levels::exposurePoints(dose, layout_.exposure));
    out.push_back('\n');
    return true;
}

bool LevelLines::totalLine(const levels::EnergyTotal& total, std::string& out,
                           std::string& err) const
{
    if (layout_.separator != 0 && !linePerLine())
        out += resultName() + "\n";
    const char* reason = nullptr;
    levels::WideReal energy = total.energy;
    if (total.count == 0)
        reason = "no line gave a result to total";
    else if (layout_.total == LevelTotal::leq && !(total.duration.hi > 0.0))
        reason = "the durations add up to 0";
    if (reason == nullptr) {
        if (layout_.total == LevelTotal::mean)
            energy = energy / static_cast<levels::Extended>(total.count);
        else if (layout_.total == LevelTotal::leq)
            energy = energy / total.duration;
    }
    levels::WideReal result;
    if (reason == nullptr) {
        switch (layout_.total) {
        case LevelTotal::dailyExposure:
            result = levels::dailyExposure(energy);
            break;
        case LevelTotal::doseValue:
            result = levels::totalDoseValue(energy);
            break;
        default:
            result = levelsOut() ? levels::energyDecibels(energy) : levels::squareRoot(energy);
            break;
        }
        const levels::Extended magnitude = result.hi < 0.0 ? -result.hi : result.hi;
        if (!(magnitude <= DBL_MAX))
            reason = "result beyond the range of 64-bit reals";
        else if (magnitude < DBL_MIN && magnitude != 0.0)
            reason = "result below the range of 64-bit reals";
    }
    if (reason != nullptr) {
        out.push_back('\n');
        err += "vibroconv-cli: ";
        err += reason;
        err += '\n';
        return false;
    }
    const bool exposure =
        layout_.total == LevelTotal::dailyExposure || layout_.total == LevelTotal::doseValue;
    if (layout_.total == LevelTotal::dailyExposure && layout_.separator != 0) {
        out += "total";
        for (std::size_t i = 1; i < layout_.columns.count; ++i)
            out += layout_.separator;
        out += layout_.separator;
    }
    appendWide(out, result);
    if (layout_.total == LevelTotal::dailyExposure && layout_.separator != 0) {
        out += layout_.separator;
        appendWide(out, levels::exposurePoints(total.energy, layout_.exposure));
    }
    if (layout_.zone != nullptr)
        appendZone(out, result, setup_.frequency);
    if (exposure && layout_.limits) {
        out += separator();
        if (layout_.total == LevelTotal::doseValue)
            out += levels::verdict(result, levels::vdvActionValue(), levels::vdvLimitValue());
        else
            out += levels::verdict(result, levels::actionValue(layout_.exposure),
                                   levels::limitValue(layout_.exposure));
    }
    out.push_back('\n');
    return true;
}

void LevelLines::appendValue(std::string& out, const Value& value) const
{
    if (value.wide)
        appendWide(out, value.value);
    else
        appendDouble(out, value.tool);
}

void LevelLines::appendZone(std::string& out, const levels::WideReal& result,
                            const levels::WideReal& frequency) const
{
    // Without --freq, a result of another quantity converts at its line's frequency.
    const levels::WideReal scale =
        setup_.fixedFrequency ? zoneScale_ : toVelocity(zoneScale_, frequency);
    const levels::WideReal velocity =
        levelsOut() ? levels::timesLevel(scale, result) : result * scale;
    const levels::WideReal magnitude = velocity.hi < 0.0 ? -velocity : velocity;
    out += separator();
    out += levels::zoneOf(*layout_.zone, magnitude);
}

void LevelLines::appendText(std::string& out, std::string_view text) const
{
    const std::size_t start = out.size();
    out += text;
    if (layout_.decimalComma)
        for (std::size_t i = start; i < out.size(); ++i)
            if (out[i] == '.')
                out[i] = ',';
}

void LevelLines::appendDouble(std::string& out, double value) const
{
    char text[flowkit::maxRealTextLength];
    const char* end = writeResult(value, layout_.exact, text);
    appendText(out, std::string_view(text, static_cast<std::size_t>(end - text)));
}

void LevelLines::appendWide(std::string& out, const levels::WideReal& value) const
{
    if (layout_.exact) {
        appendDouble(out, static_cast<double>(value.hi + value.lo));
        return;
    }
    char text[levels::maxWideTextLength];
    appendText(out, std::string_view(text, static_cast<std::size_t>(
                                               levels::wideRealToText(value, text) - text)));
}

bool LevelLines::fail(unsigned long long number, std::size_t column, std::string_view text,
                      std::string_view reason, std::string& out, std::string& err) const
{
    if (linePerLine())
        out.push_back('\n');
    err += "vibroconv-cli: line ";
    appendNumber(err, number);
    if (column != 0) {
        err += ", column ";
        appendNumber(err, column);
    }
    err += ' ';
    appendQuoted(err, text);
    err += ": ";
    err += reason;
    err += '\n';
    return false;
}

std::vector<std::string> LevelLines::inputNames() const
{
    const auto level = [](levels::Quantity q, const levels::Reference& reference) {
        return std::string(levels::quantityName(q)) + " level (dB re " + reference.text + ")";
    };
    const auto value = [this](levels::Quantity q) {
        return std::string(levels::quantityName(q)) + " " +
               levels::amplitudeName(setup_.amplitude) + " (" + conversion_.unit().name + ")";
    };
    const LevelColumns& columns = layout_.columns;
    std::vector<std::string> names(columns.count, "-");
    const bool levelsIn = setup_.direction == levels::LevelDirection::levelsToValues ||
                          setup_.direction == levels::LevelDirection::levelsToLevels;
    names[columns.number] = layout_.total == LevelTotal::doseValue ? "VDV (m/s^1.75)"
                            : levelsIn ? level(conversion_.from(), setup_.reference)
                                       : value(conversion_.from());
    if (columns.frequency != LevelColumns::absent)
        names[columns.frequency] = "frequency (Hz)";
    if (columns.duration != LevelColumns::absent)
        names[columns.duration] = "duration (h)";
    return names;
}

std::string LevelLines::resultName() const
{
    std::string name;
    switch (setup_.direction) {
    case levels::LevelDirection::levelsToValues:
        name = std::string(levels::quantityName(conversion_.to())) + " " +
               levels::amplitudeName(setup_.amplitude) + " (" + conversion_.unit().name + ")";
        break;
    case levels::LevelDirection::valuesToValues:
        name = std::string(levels::quantityName(conversion_.to())) + " " +
               levels::amplitudeName(setup_.toAmplitude) + " (" + conversion_.toUnit().name + ")";
        break;
    case levels::LevelDirection::valuesToLevels:
        name = std::string(levels::quantityName(conversion_.to())) + " level (dB re " +
               setup_.reference.text + ")";
        break;
    case levels::LevelDirection::levelsToLevels:
        name = std::string(levels::quantityName(conversion_.to())) + " level (dB re " +
               setup_.toReference.text + ")";
        break;
    }
    std::string detail;
    if (setup_.weighting != nullptr)
        detail += std::string(" weighted ") + setup_.weighting->name;
    if (!conversion_.frequencyPerLine() && !layout_.frequencyText.empty() &&
        conversion_.from() != conversion_.to())
        detail += " at " + layout_.frequencyText + " Hz";
    name.insert(name.find(" ("), detail);
    switch (layout_.total) {
    case LevelTotal::none:
        break;
    case LevelTotal::sum:
        name = "sum of " + name;
        break;
    case LevelTotal::mean:
        name = "mean of " + name;
        break;
    case LevelTotal::leq:
        name = "Leq of " + name;
        break;
    case LevelTotal::dailyExposure:
        name = "A(8) (m/s2)";
        break;
    case LevelTotal::doseValue:
        name = "total VDV (m/s^1.75)";
        break;
    }
    if (layout_.zone != nullptr)
        name = name + separator() + "zone (" + layout_.zone->name + ")";
    return name;
}

std::vector<std::string> LevelLines::resultNames() const
{
    if (layout_.total == LevelTotal::dailyExposure)
        return {"partial A(8) (m/s2)", "points"};
    return {resultName()};
}

void LevelLines::headerLine(std::string_view line, std::string& out)
{
    if (!linePerLine())
        return;
    if (layout_.separator == 0) {
        out += resultName() + "\n";
        return;
    }
    // Names may hold blanks ("f (Hz)"): where the line has separators (";", ",", or tabs
    // alone), only they divide it.
    const bool tabs = line.find('\t') != std::string_view::npos;
    const auto divides = [this](char c) { return c == ';' || (c == ',' && point_ != ','); };
    const bool separated = std::any_of(line.begin(), line.end(), divides) || tabs;
    const bool byTabs = tabs && !std::any_of(line.begin(), line.end(), divides);
    if (!separated)
        (void)split(line);
    else
        fields_.clear();
    for (std::size_t start = 0; separated;) {
        std::size_t end = start;
        while (end < line.size() && (byTabs ? line[end] != '\t' : !divides(line[end])))
            ++end;
        std::string_view name = line.substr(start, end - start);
        while (!name.empty() && flowkit::isBlankInLine(name.front()))
            name.remove_prefix(1);
        while (!name.empty() && flowkit::isBlankInLine(name.back()))
            name.remove_suffix(1);
        fields_.push_back(name);
        if (end == line.size())
            break;
        start = end + 1;
    }
    for (std::string_view field : fields_) {
        out += field;
        out += layout_.separator;
    }
    bool first = true;
    for (const std::string& name : resultNames()) {
        if (!first)
            out += layout_.separator;
        out += name;
        first = false;
    }
    out += '\n';
}

std::string LevelLines::header() const
{
    if (layout_.separator == 0 || layout_.header || !linePerLine())
        return {};
    std::vector<std::string> names = inputNames();
    for (std::string& name : resultNames())
        names.push_back(std::move(name));
    std::string line;
    for (const std::string& name : names) {
        if (!line.empty())
            line += layout_.separator;
        line += name;
    }
    return line + "\n";
}

} // namespace vibroconv
