/*
 * Converts line breaks in a single pass, building a new string.
 */
#include "win/LineBreaks.h"

namespace flowkit {

std::string toLf(std::string_view text)
{
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            lines += '\n';
            // Skips the second half of a pair: "\r\n" gives one break, "\n\r" two.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            lines += text[i];
        }
    }
    return lines;
}

std::string toCrLf(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        // Expects lone "\n": an existing "\r" is copied as well, so "\r\n" would become "\r\r\n".
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

} // namespace flowkit
