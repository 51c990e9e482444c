// The output line of a result on standard output: the 15 significant digits the window
// shows, or with --exact the shortest text that reads back to the same 64-bit value, and
// "\n".
#pragma once

#include "core/TextNumbers.h"

#include <charconv>
#include <string>

namespace vibroconv {

// The result's output line: its text and "\n".
inline void appendResultLine(std::string& out, double value, bool exact)
{
    char text[flowkit::maxRealTextLength + 1];
    char* end = exact ? std::to_chars(text, text + sizeof text - 1, value).ptr
                      : flowkit::realToText(value, text);
    *end++ = '\n';
    out.append(text, static_cast<std::size_t>(end - text));
}

} // namespace vibroconv
