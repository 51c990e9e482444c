/*
 * Splits a line at blanks into numbers, evaluates the formula with them as its arguments and
 * appends one output line: the value, or an empty line with a message on the error text. The first
 * field that is no number ends the work before the formula is evaluated. The argument list
 * outlives a call, so each run has to empty it first.
 */
#include "cli/FormulaLines.h"

#include "cli/ConversionMessages.h"
#include "cli/MessageText.h"
#include "cli/ResultText.h"
#include "core/BlankInLine.h"
#include "core/Cp1251.h"
#include "core/NumberEntry.h"

namespace vibroconv {

// The length is stored beside the formula because limitMessage needs it.
FormulaLines::FormulaLines(std::string_view formula, bool exact)
    : formula_(formula), formulaLength_(formula.size()), exact_(exact)
{
}

bool FormulaLines::run(std::string_view lineUtf8, LineFault fault, unsigned long long number,
                       std::string& out, std::string& err)
{
    arguments_.clear();
    if (fault != LineFault::none) {
        std::string reason = quote(lineUtf8);
        reason += ": ";
        reason += faultReason(fault);
        return fail(number, fault == LineFault::tooLong ? "line too long" : reason, out, err);
    }
    std::size_t i = 0;
    // A line of blanks alone adds no argument, and the formula is then evaluated with none.
    while (i < lineUtf8.size()) {
        if (flowkit::isBlankInLine(lineUtf8[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        unsigned char high = 0; // any byte above ASCII, which needs the conversion
        // The bytes are OR-ed together, so high stays below 0x80 only when each one is ASCII:
        // "1.5" gives 0x3F and skips the conversion.
        while (end < lineUtf8.size() && !flowkit::isBlankInLine(lineUtf8[end]))
            high |= static_cast<unsigned char>(lineUtf8[end++]);
        const std::string_view field = lineUtf8.substr(i, end - i);
        const std::string_view text = high < 0x80 ? field : flowkit::asCp1251(field, field_);
        const flowkit::EntryReading reading = flowkit::readEntry(text);
        if (reading.kind != flowkit::EntryKind::number) {
            std::string reason = "argument ";
            // Fields accepted so far plus one: a bad third field is argument 3.
            appendNumber(reason, arguments_.size() + 1);
            reason += ' ';
            appendQuoted(reason, field);
            reason += ": ";
            reason += notANumberReason(text);
            return fail(number, reason, out, err);
        }
        arguments_.push_back(reading.value);
        i = end;
    }
    const flowkit::FormulaOutcome outcome = formula_.evaluate(arguments_);
    if (!outcome.ok()) {
        // The limit is looked at first; the error code words the message only when no limit was
        // met.
        const std::string reason =
            outcome.limit != flowkit::FormulaLimit::none
                ? limitMessage(outcome.limit, formulaLength_, outcome.position)
                : oneLineMessage(outcome.errorCode, outcome.position);
        return fail(number, reason, out, err);
    }
    appendResultLine(out, outcome.value, exact_);
    return true;
}

bool FormulaLines::fail(unsigned long long number, std::string_view reason, std::string& out,
                        std::string& err)
{
    out.push_back('\n');
    err += "vibroconv-cli: line ";
    appendNumber(err, number);
    err += ": ";
    err += reason;
    err += '\n';
    return false;
}

} // namespace vibroconv
