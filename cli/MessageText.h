// The pieces of vibroconv-cli's messages on standard error: numbers, and the user's own
// text quoted so that it cannot garble the terminal.
#pragma once

#include <string>
#include <string_view>

namespace vibroconv {

// `text` with control characters shown as \xNN, so that an entry cannot garble the
// terminal.
std::string printable(std::string_view text);

// Appends `text` in single quotes, as printable shows it.
void appendQuoted(std::string& out, std::string_view text);

// `text` quoted as appendQuoted quotes it.
std::string quote(std::string_view text);

// Appends the decimal digits of `number`.
void appendNumber(std::string& out, unsigned long long number);

} // namespace vibroconv
