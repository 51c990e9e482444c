// The text of a result on standard output: the 15 significant digits the window shows, or
// with --exact the shortest text that reads back to the same 64-bit value.
#pragma once

#include "core/TextNumbers.h"

#include <charconv>
#include <string>

namespace vibroconv {

inline void appendResult(std::string& out, double value, bool exact)
{
    char text[flowkit::maxRealTextLength];
    const char* end = exact ? std::to_chars(text, text + sizeof text, value).ptr
                            : flowkit::realToText(value, text);
    out.append(text, static_cast<std::size_t>(end - text));
}

} // namespace vibroconv
