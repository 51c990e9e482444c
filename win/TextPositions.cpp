/*
 * Converts positions between UTF-16 units and the characters callers count, by walking the text
 * from its start.
 */
#include "win/TextPositions.h"

#include "core/Unicode.h"

#include <algorithm>

namespace flowkit {

int fromUnitPosition(std::u16string_view text, int position, int breakWidth)
{
    const auto end = std::size_t(std::clamp(position, 0, int(text.size())));
    int out = 0;
    for (std::size_t i = 0; i < end; ++i) {
        // Tested against the whole text, so an end between the two halves still counts the pair as
        // one.
        if (surrogatePairAt(text, i)) {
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
        const bool pair = surrogatePairAt(text, i);
        const int width = text[i] == u'\n' ? breakWidth : 1;
        // With "a\nb" and breakWidth 2, position 2 would need 1 + 2 = 3, so the walk stops at unit
        // 1; position 3 gives unit 2.
        if (counted + width > position)
            break; // inside a line break: stay before it
        counted += width;
        i += pair ? 2 : 1;
    }
    return int(i);
}

} // namespace flowkit
