#include "cli/EntryLines.h"

#include "cli/MessageText.h"
#include "cli/ResultText.h"
#include "core/Cp1251.h"

namespace vibroconv {

EntryLines::EntryLines(Direction direction, bool exact) : converter_(direction), exact_(exact) {}

bool EntryLines::run(std::string_view entryUtf8, LineFault fault, unsigned long long number,
                     std::string& out, std::string& err)
{
    const Conversion conversion =
        fault == LineFault::tooLong ? Conversion{false, 0.0, "entry too long"}
        : fault != LineFault::none  ? Conversion{false, 0.0, faultReason(fault)}
                                    : converter_.convert(flowkit::asCp1251(entryUtf8, entry_));
    if (conversion.ok) {
        appendResultLine(out, conversion.value, exact_);
    } else {
        out.push_back('\n');
        err += "vibroconv-cli: entry ";
        appendNumber(err, number);
        err += ' ';
        appendQuoted(err, entryUtf8);
        err += ": ";
        err += conversion.reason;
        err += '\n';
    }
    return conversion.ok;
}

} // namespace vibroconv
