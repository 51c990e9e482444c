/*
 * Rewrites line breaks in one pass over the bytes; toCrLf runs the streaming appendCrLf on a
 * single piece, with the carried character starting at 0.
 */
#include "core/LineBreaks.h"

namespace flowkit {

std::string toLf(std::string_view text)
{
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            lines += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            lines += text[i];
        }
    }
    return lines;
}

void appendCrLf(std::string_view piece, char& last, std::string& out)
{
    out.reserve(out.size() + piece.size() + piece.size() / 16 + 2);
    for (const char c : piece) {
        if (c == '\r')
            out += "\r\n";
        else if (c != '\n')
            out += c;
        else if (last != '\r') // the "\n" of a "\r\n" went out with its "\r"
            out += "\r\n";
        // Updated even for a skipped "\n", so "\r\n\n" gives two breaks: the second "\n" finds
        // "\n" here, not "\r".
        last = c;
    }
}

std::string toCrLf(std::string_view text)
{
    std::string out;
    char last = 0;
    appendCrLf(text, last, out);
    return out;
}

} // namespace flowkit
