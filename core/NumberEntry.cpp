#include "core/NumberEntry.h"

#include "core/TextNumbers.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace flowkit {

namespace {

// The reading of a number text: its value, or invalid when the value is beyond the range.
EntryReading numberReading(double value)
{
    if (!std::isfinite(value))
        return {EntryKind::invalid, 0.0};
    return {EntryKind::number, value};
}

} // namespace

EntryReading readEntry(std::string_view text)
{
    // Nearly every entry is a plain decimal ("-7.25"), read in one pass.
    if (double value = 0.0; readPlainDecimal(text, value))
        return numberReading(value);
    // Lowering changes only texts with capitals; the others are read where they stand.
    std::string lowered;
    std::string_view s = text;
    if (std::any_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
        lowered = lowerAscii(text);
        s = lowered;
    }
    if (isNumberText(s))
        return numberReading(textToReal(s));
    std::string completed(s);
    completed.push_back('0');
    if (isNumberText(completed))
        return {text.empty() ? EntryKind::empty : EntryKind::unfinished, 0.0};
    return {EntryKind::invalid, 0.0};
}

} // namespace flowkit
