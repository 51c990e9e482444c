// The pieces of vibroconv-cli's messages on standard error: numbers, and the user's own
// text quoted so that it can neither flood nor garble the terminal.
#pragma once

#include "cli/LineRunner.h"
#include "expr/FormulaLimit.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace vibroconv {

// The most characters of a user's text a message quotes.
inline constexpr std::size_t maxQuoted = 60;

// Appends `text` (the user's, meant to be UTF-8) in single quotes: at most maxQuoted
// characters of it, followed by "…" when there is more. Control characters (below 32, 127,
// and U+0080 to U+009F) and bytes that are not part of a UTF-8 character are shown as \xNN,
// one for each byte; characters that show as nothing or as a space, or that turn the text
// around (zero-width and format characters, the bidirectional controls, U+FEFF, no-break
// and other spaces), as \u{XXXX}. Such a byte or character counts as one character.
void appendQuoted(std::string& out, std::string_view text);

// `text` quoted as appendQuoted quotes it.
std::string quote(std::string_view text);

// Appends the decimal digits of `number`.
void appendNumber(std::string& out, unsigned long long number);

// Why a line with `fault` (not none or tooLong) could not be read.
const char* faultReason(LineFault fault);

// Why an evaluation that ran into one of the engine's limits failed: the formula of
// `length` characters was too long, or it nested too deep at `position`. Empty for
// FormulaLimit::none.
std::string limitMessage(flowkit::FormulaLimit limit, std::size_t length, std::int16_t position);

} // namespace vibroconv
