/*
 * Converts a position by walking the text from its start, adding one for a surrogate pair or other
 * character and breakWidth for a newline, so a call takes longer the further in the position lies.
 */
#include "win/TextPositions.h"

#include <algorithm>

namespace flowkit {

namespace {

bool isHigh(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool isLow(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

bool pairAt(std::u16string_view text, std::size_t i)
{
    // The size test comes before the second read, so a high surrogate at the very end counts as a
    // lone character.
    return isHigh(text[i]) && i + 1 < text.size() && isLow(text[i + 1]);
}

} // namespace

int fromUnitPosition(std::u16string_view text, int position, int breakWidth)
{
    const auto end = std::size_t(std::clamp(position, 0, int(text.size())));
    int out = 0;
    for (std::size_t i = 0; i < end; ++i) {
        if (pairAt(text, i)) {
            ++i; // both units become one "?"
            ++out;
        } else {
            out += text[i] == u'\n' ? breakWidth : 1;
        }
    }
    return out;
}

int toUnitPosition(std::u16string_view text, int position, int breakWidth)
{
    int counted = 0;
    std::size_t i = 0;
    while (i < text.size() && counted < position) {
        const bool pair = pairAt(text, i);
        const int width = text[i] == u'\n' ? breakWidth : 1;
        // With breakWidth 2 and the text "a\nb", position 2 stops here at index 1, as 1 + 2
        // exceeds 2; position 3 gives index 2.
        if (counted + width > position)
            break; // inside a line break: stay before it
        counted += width;
        i += pair ? 2 : 1;
    }
    return int(i);
}

} // namespace flowkit
