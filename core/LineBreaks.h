// Line breaks. The program's own texts separate lines by "\r\n", as Windows does; the
// desktop's controls, assistive technology and Linux's files and terminals by "\n".
#pragma once

#include <string>
#include <string_view>

namespace flowkit {

// Every line break ("\r\n", a lone "\r" or a lone "\n") becomes "\n".
std::string toLf(std::string_view text);

// Every line break ("\r\n", a lone "\r" or a lone "\n") becomes "\r\n".
std::string toCrLf(std::string_view text);

// The same for a text written in pieces (a stream): appends `piece` to `out` with every
// line break made "\r\n". `last` carries the last character of one piece into the next
// (0 before the first), so that a "\r\n" split between two pieces stays one line break.
void appendCrLf(std::string_view piece, char& last, std::string& out);

} // namespace flowkit
