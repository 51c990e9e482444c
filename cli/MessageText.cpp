#include "MessageText.h"

#include <charconv>

namespace vibroconv {

namespace {

void appendPrintable(std::string& out, std::string_view text)
{
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) {
            constexpr char hex[] = "0123456789ABCDEF";
            const char escaped[4] = {'\\', 'x', hex[c >> 4], hex[c & 15]};
            out.append(escaped, 4);
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
}

} // namespace

std::string printable(std::string_view text)
{
    std::string out;
    appendPrintable(out, text);
    return out;
}

void appendQuoted(std::string& out, std::string_view text)
{
    out.push_back('\'');
    appendPrintable(out, text);
    out.push_back('\'');
}

std::string quote(std::string_view text)
{
    std::string out;
    appendQuoted(out, text);
    return out;
}

void appendNumber(std::string& out, unsigned long long number)
{
    char text[24];
    out.append(text, std::to_chars(text, text + sizeof text, number).ptr);
}

} // namespace vibroconv
