// The text of a result on standard output: the 15 significant digits the window shows, or
// with --exact the shortest text that reads back to the same 64-bit value.
#pragma once

#include "cli/ShortestText.h"
#include "core/TextNumbers.h"

#include <string>

namespace vibroconv {

// Writes the result's text into `out`, which has room for maxRealTextLength characters;
// returns the end of the text.
inline char* writeResult(double value, bool exact, char* out)
{
    return exact ? writeShortest(out, out + flowkit::maxRealTextLength, value)
                 : flowkit::realToText(value, out);
}

// The result's output line: its text and "\n".
inline void appendResultLine(std::string& out, double value, bool exact)
{
    char text[flowkit::maxRealTextLength + 1];
    char* end = writeResult(value, exact, text);
    *end++ = '\n';
    out.append(text, static_cast<std::size_t>(end - text));
}

} // namespace vibroconv
