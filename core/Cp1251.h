// Windows-1251, the encoding of every text inside the program, and Unicode, the encoding of
// the desktop. The first 128 code points are ASCII in both; the upper 128 come from one
// table. A character with no Windows-1251 form becomes "?".
#pragma once

#include <string>
#include <string_view>

namespace flowkit {

std::u16string cp1251ToUtf16(std::string_view text);
// A surrogate pair (one character outside the basic plane) becomes one "?", as does a
// lone surrogate.
std::string utf16ToCp1251(std::u16string_view text);

std::string cp1251ToUtf8(std::string_view text);
// Every byte that does not belong to a well-formed UTF-8 sequence becomes one "?".
std::string utf8ToCp1251(std::string_view text);
// The same into `out`, whose room is reused: for converting many texts one after another.
void utf8ToCp1251(std::string_view text, std::string& out);
// The text in Windows-1251: `text` itself when it is ASCII (the same bytes in both
// encodings), else its conversion, made in `room`. The view lasts while both do.
std::string_view asCp1251(std::string_view text, std::string& room);

} // namespace flowkit
