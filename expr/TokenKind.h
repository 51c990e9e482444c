// The eight token kinds of the formula lexer. The parser and the function
// library test them by value.
#pragma once

#include <cstdint>

namespace flowkit {

constexpr std::uint8_t tkNone = 0;      // unreadable character, malformed number, operator + sign
constexpr std::uint8_t tkName = 1;      // a name, ASCII capitals lowered
constexpr std::uint8_t tkReal = 2;      // decimal number with a point or an exponent
constexpr std::uint8_t tkInteger = 3;   // decimal digits only
constexpr std::uint8_t tkDelimiter = 4; // % ( ) , [ ] < = > and "{" for <=, "}" for >=
constexpr std::uint8_t tkOperator = 5;  // * + - / ^
constexpr std::uint8_t tkEnd = 6;       // the end marker
constexpr std::uint8_t tkHex = 7;       // hexadecimal digits, without the prefix

// The character that ends every formula text (appended by setFormula).
constexpr char endMarker = '\x01';

} // namespace flowkit
