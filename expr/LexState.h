// The lexer's state during one reading of a formula: the text, the read position and the
// current token. One token per call of next(), read on demand of the grammar; no buffer of
// tokens, no look-ahead beyond one character, no errors: whatever cannot be read becomes a
// tkNone token, which the grammar turns into a syntax error at the current position.
// Internal to the formula engine.
#pragma once

#include "expr/TokenKind.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace flowkit {

struct LexState
{
    // `text` is the formula followed by the end marker; it must outlive the state.
    explicit LexState(std::string_view text) : text(text) {}

    // token -> end | name | number | delimiter | comparison | operator
    void next();

    // Whether the current token's text is exactly `t`: a whole-token comparison with the
    // length known at compile time, which is what every grammar level does per token.
    template <std::size_t N> bool is(const char (&t)[N]) const
    {
        return token.size() == N - 1 && std::memcmp(token.data(), t, N - 1) == 0;
    }

    std::string_view text;
    std::int16_t pos = 1; // 1-based index of the next character to examine
    std::string token;    // text of the current token
    std::uint8_t kind = tkNone;

private:
    unsigned char charAt(int index) const;
    void skipBlanks();
    void readName();
    void readNumber();
    void readDigits();
    void readComparison();
    void readOperator();
    void setToken(char c);
};

} // namespace flowkit
