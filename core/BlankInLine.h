// The blank between the words of a line a person writes for the programs (a line of input,
// an option's value): white space that does not end the line. The tool's own readings, its
// number box and its formulas, know blanks of their own (space and tab).
#pragma once

namespace flowkit {

// Space, tab, vertical tab, form feed or carriage return (the "\r" a "\r\n" leaves). Every
// one is at most ' ', so the bytes of a word (digits, mostly) are told by one comparison.
inline bool isBlankInLine(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u <= ' ' && (u == ' ' || u == '\t' || u == '\v' || u == '\f' || u == '\r');
}

} // namespace flowkit
