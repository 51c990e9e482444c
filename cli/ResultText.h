// The output line of a result on standard output: the 15 significant digits the window
// shows, or with --exact the shortest text that reads back to the same 64-bit value, and
// "\n".
#pragma once

#include "core/TextNumbers.h"

#include <charconv>
#include <cstring>
#include <string>

namespace vibroconv {

// The result's output line: its text and "\n". A line of up to 32 bytes (nearly every
// one) is appended with a copy of that fixed size, the rest cut off again: the compiler
// makes a copy of a length it does not know a call or a string instruction, which cost
// more than the copy itself.
inline void appendResultLine(std::string& out, double value, bool exact)
{
    constexpr std::size_t fixedCopy = 32;
    char text[flowkit::maxRealTextLength + 1];
    std::memset(text, 0, fixedCopy); // the bytes the copy takes beyond a short line
    char* end = exact ? std::to_chars(text, text + sizeof text - 1, value).ptr
                      : flowkit::realToText(value, text);
    *end++ = '\n';
    const auto length = static_cast<std::size_t>(end - text);
    if (length <= fixedCopy) {
        const std::size_t size = out.size() + length;
        out.append(text, fixedCopy);
        out.resize(size);
    } else {
        out.append(text, length);
    }
}

} // namespace vibroconv
