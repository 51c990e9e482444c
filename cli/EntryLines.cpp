/*
 * Converts one entry and appends one line to the output whether or not that works, the result or
 * an empty line, so that output lines stay in step with the entries. A line that arrives with a
 * fault is reported before the converter sees it.
 */
#include "cli/EntryLines.h"

#include "cli/ConversionMessages.h"
#include "cli/MessageText.h"
#include "cli/ResultText.h"
#include "core/Cp1251.h"

namespace vibroconv {

namespace {

// An empty output line, and the message on standard error.
bool fail(unsigned long long number, std::string_view entryUtf8, std::string_view reason,
          std::string& out, std::string& err)
{
    out.push_back('\n');
    err += "vibroconv-cli: entry ";
    appendNumber(err, number);
    err += ' ';
    appendQuoted(err, entryUtf8);
    err += ": ";
    err += reason;
    err += '\n';
    return false;
}

} // namespace

EntryLines::EntryLines(Direction direction, bool exact) : converter_(direction), exact_(exact) {}

bool EntryLines::run(std::string_view entryUtf8, LineFault fault, unsigned long long number,
                     std::string& out, std::string& err)
{
    if (fault == LineFault::tooLong)
        return fail(number, entryUtf8, "entry too long", out, err);
    if (fault != LineFault::none)
        return fail(number, entryUtf8, faultReason(fault), out, err);
    // The converter and conversionReason work on Windows-1251, while messages quote the UTF-8
    // original. The view may point into entry_, so that buffer must stay unchanged until the
    // reason is worded.
    const std::string_view entry = flowkit::asCp1251(entryUtf8, entry_);
    const Conversion conversion = converter_.convert(entry);
    if (!conversion.ok())
        return fail(number, entryUtf8, conversionReason(conversion, entry), out, err);
    appendResultLine(out, conversion.value, exact_);
    return true;
}

} // namespace vibroconv
