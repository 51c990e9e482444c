/*
 * Converts one line of levels or values, with a frequency beside it where the conversion needs one
 * per line. The run method has split cut the line into fields, checks their number, reads them,
 * converts, and appends one output line: the result, after the input fields if a separator is set,
 * or an empty line with a message on the error text. Levels meant for the tool's formula go
 * through its own converter, and other numbers are read as wide reals. The header is built from
 * the same setup, so its columns must keep the order in which run writes them.
 */
#include "cli/LevelLines.h"

#include "cli/MessageText.h"
#include "cli/ResultText.h"
#include "core/Cp1251.h"
#include "levels/DecimalReading.h"
#include "levels/WideText.h"

namespace vibroconv {

namespace {

// A "\r" counts as a blank, so one left at the end of a line never becomes part of a field.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

// The column of a level or a value, and of a frequency.
constexpr std::size_t numberColumn = 1;
// Columns count from 1 in messages; fail takes 0 to mean the whole line.
constexpr std::size_t frequencyColumn = 2;

const char* numberReason(levels::NumberStatus status)
{
    return status == levels::NumberStatus::beyondRange ? "number beyond the range of 64-bit reals"
                                                       : "not a number";
}

} // namespace

// point_ serves twice: it is the decimal mark for reading numbers, and it decides whether split
// may treat a comma as a separator.
LevelLines::LevelLines(const levels::LevelSetup& setup, const LevelLayout& layout)
    : setup_(setup), conversion_(setup), layout_(layout), point_(layout.decimalComma ? ',' : '.'),
      toVelocity_(Direction::toVelocity), toDecibels_(Direction::toDecibels)
{
}

// Leaves views into the line in fields_, valid only as long as the line is. False means that some
// field is empty; a blank line gives true with no fields, which run reports in its own way. "94;
// 50" gives two fields, and with a decimal comma "3,5 50" gives "3,5" and "50".
bool LevelLines::split(std::string_view line)
{
    // Fields are separated by blanks, or by one "," or ";" with blanks around it (";"
    // alone with a decimal comma).
    fields_.clear();
    const auto isSeparator = [this](char c) { return c == ';' || (c == ',' && point_ != ','); };
    std::size_t i = 0;
    while (i < line.size() && isBlank(line[i]))
        ++i;
    if (i == line.size())
        return true;
    for (;;) {
        std::size_t end = i;
        while (end < line.size() && !isBlank(line[end]) && !isSeparator(line[end]))
            ++end;
        // A separator at the start, or straight after another one, leaves end equal to i and so
        // stores an empty field: "94;;50" gives "94", "" and "50".
        fields_.push_back(line.substr(i, end - i));
        i = end;
        while (i < line.size() && isBlank(line[i]))
            ++i;
        bool separated = false;
        if (i < line.size() && isSeparator(line[i])) {
            separated = true;
            ++i;
            while (i < line.size() && isBlank(line[i]))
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

bool LevelLines::run(std::string_view lineUtf8, bool tooLong, unsigned long long number,
                     std::string& out, std::string& err)
{
    if (tooLong)
        return fail(number, 0, lineUtf8, "line too long", out, err);
    // Empty fields are reported before the count is checked, so "94;" is told that column 2 is
    // empty even where one column is expected.
    const bool emptyField = !split(lineUtf8);
    const std::size_t columns = conversion_.frequencyPerLine() ? 2 : 1;
    if (emptyField) {
        for (std::size_t i = 0; i < fields_.size(); ++i)
            if (fields_[i].empty())
                return fail(number, i + 1, {}, "empty column", out, err);
    }
    // Past the empty-line case there is exactly one field and two are needed, so the missing one
    // must be the frequency.
    if (fields_.size() < columns) {
        if (fields_.empty())
            return fail(number, 0, lineUtf8, "empty line", out, err);
        std::string reason = "column 2 missing: the frequency in Hz, to convert ";
        reason += levels::quantityName(conversion_.from());
        reason += " into ";
        reason += levels::quantityName(conversion_.to());
        reason += " (or give --freq)";
        return fail(number, 0, lineUtf8, reason, out, err);
    }
    // The first surplus field is the one shown.
    if (fields_.size() > columns) {
        return fail(number, columns + 1, fields_[columns],
                    columns == 1 ? "one column expected" : "two columns expected (and a frequency)",
                    out, err);
    }

    // Keeps its default value when the line has no frequency column. When there is one it is read
    // before the level, so if both are bad the message is about column 2.
    levels::WideReal frequency;
    if (columns == 2) {
        const levels::NumberStatus status = levels::readWholeDecimal(fields_[1], point_, frequency);
        if (status != levels::NumberStatus::ok)
            return fail(number, frequencyColumn, fields_[1], numberReason(status), out, err);
    }
    levels::LevelResult result;
    const std::string_view input = fields_[0];
    if (conversion_.toolLevelsIn()) {
        // A level the tool's formula converts, read as the tool reads it.
        std::string_view text = flowkit::asCp1251(input, entry_);
        // Declared outside the block below because text goes on viewing it until the converter has
        // run.
        std::string dotted;
        if (layout_.decimalComma) { // the tool reads a decimal point only
            dotted.assign(text);
            for (char& c : dotted)
                if (c == ',')
                    c = '.';
            text = dotted;
        }
        const Conversion velocity = toVelocity_.convert(text);
        if (!velocity.ok)
            return fail(number, numberColumn, input, velocity.reason, out, err);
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
        result = conversion_.convert(x, frequency);
    }

    // The length before this line's output. The input fields are written before the result is
    // known to be good, so a failure further down cuts back to here; otherwise they would stand in
    // front of the empty line that fail writes.
    std::size_t start = out.size();
    // Without a separator the result stands alone. With ";" the line "94 50" becomes "94;50;" and
    // then the result, the fields being copied as they were typed.
    if (layout_.separator != 0) {
        for (std::string_view field : fields_) {
            out += field;
            out += layout_.separator;
        }
    }
    switch (result.kind) {
    case levels::LevelResult::ok:
        appendWide(out, result.value);
        break;
    case levels::LevelResult::toolVelocity: {
        const auto velocity = static_cast<double>(result.value.hi);
        // For levels to values the velocity is itself the answer; in the other directions it still
        // has to become a level.
        if (setup_.direction == levels::LevelDirection::levelsToValues) {
            appendDouble(out, velocity);
            break;
        }
        // A level by the tool's formula.
        const Conversion level = toDecibels_.convertNumber(velocity);
        if (!level.ok) {
            out.resize(start);
            return fail(number, 0, lineUtf8, level.reason, out, err);
        }
        appendDouble(out, level.value);
        break;
    }
    // Overflow and underflow concern the result, so they quote the whole line and name no column,
    // unlike the two cases after them.
    case levels::LevelResult::overflow:
        out.resize(start);
        return fail(number, 0, lineUtf8, "result beyond the range of 64-bit reals", out, err);
    case levels::LevelResult::underflow:
        out.resize(start);
        return fail(number, 0, lineUtf8, "result below the range of 64-bit reals", out, err);
    case levels::LevelResult::notPositive:
        out.resize(start);
        return fail(number, numberColumn, input, "a value must be greater than 0 to have a level",
                    out, err);
    case levels::LevelResult::frequencyNotPositive:
        out.resize(start);
        return fail(number, frequencyColumn, fields_[1], "the frequency must be greater than 0",
                    out, err);
    }
    out.push_back('\n');
    return true;
}

// Changes only the text it appends. Input fields already in the output keep their points: "1.5;"
// followed by "2.5" gives "1.5;2,5".
void LevelLines::appendText(std::string& out, std::string_view text) const
{
    const std::size_t start = out.size();
    out += text;
    if (layout_.decimalComma)
        for (std::size_t i = start; i < out.size(); ++i)
            if (out[i] == '.')
                out[i] = ',';
}

// The text is not taken as null-terminated: its length comes from the end pointer that writeResult
// returns.
void LevelLines::appendDouble(std::string& out, double value) const
{
    char text[flowkit::maxRealTextLength];
    const char* end = writeResult(value, layout_.exact, text);
    appendText(out, std::string_view(text, static_cast<std::size_t>(end - text)));
}

// With the exact option the two parts are added and rounded to one double, which is then written
// as other doubles are; otherwise the text is made from both parts.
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

// Writes the empty output line and the message, with ", column N" left out when the column is 0.
// It returns false so that run can return the call directly. Callers that have already written
// part of a line must cut it off first.
bool LevelLines::fail(unsigned long long number, std::size_t column, std::string_view text,
                      std::string_view reason, std::string& out, std::string& err) const
{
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

// Empty when no separator is set, since the output then has no columns to name.
std::string LevelLines::header() const
{
    if (layout_.separator == 0)
        return {};
    const auto level = [](levels::Quantity q, const levels::Reference& reference) {
        return std::string(levels::quantityName(q)) + " level (dB re " + reference.text + ")";
    };
    const auto value = [this](levels::Quantity q) {
        return std::string(levels::quantityName(q)) + " " +
               levels::amplitudeName(setup_.amplitude) + " (" + conversion_.unit().name + ")";
    };
    std::vector<std::string> names;
    switch (setup_.direction) {
    case levels::LevelDirection::levelsToValues:
        names = {level(conversion_.from(), setup_.reference), value(conversion_.to())};
        break;
    case levels::LevelDirection::valuesToLevels:
        names = {value(conversion_.from()), level(conversion_.to(), setup_.reference)};
        break;
    case levels::LevelDirection::levelsToLevels:
        names = {level(conversion_.from(), setup_.reference),
                 level(conversion_.to(), setup_.toReference)};
        break;
    }
    // A frequency read from each line is the second input column, so its name goes between the
    // other two. A fixed one is put into the result's name instead, if the quantity changes:
    // "level (dB re R)" becomes "level at 50 Hz (dB re R)". Both lambdas write " (", so the search
    // finds a place.
    if (conversion_.frequencyPerLine())
        names.insert(names.begin() + 1, "frequency (Hz)");
    else if (!layout_.frequencyText.empty() && conversion_.from() != conversion_.to())
        names.back().insert(names.back().find(" ("), " at " + layout_.frequencyText + " Hz");
    std::string line;
    for (const std::string& name : names) {
        if (!line.empty())
            line += layout_.separator;
        line += name;
    }
    return line + "\n";
}

} // namespace vibroconv
