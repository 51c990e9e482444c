#include "NumberEntry.h"

#include "TextNumbers.h"

#include <cmath>
#include <string>

namespace flowkit {

EntryReading readEntry(std::string_view text)
{
    std::string lowered = lowerAscii(text);
    if (isNumberText(lowered)) {
        const double value = textToReal(lowered);
        if (!std::isfinite(value))
            return {EntryKind::invalid, 0.0};
        return {EntryKind::number, value};
    }
    lowered.push_back('0');
    if (isNumberText(lowered))
        return {text.empty() ? EntryKind::empty : EntryKind::unfinished, 0.0};
    return {EntryKind::invalid, 0.0};
}

} // namespace flowkit
