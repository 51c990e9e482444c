// Windows-1251, the code page of every text inside the program, and Unicode, the code
// of the world outside it (windows, terminals). Conversions happen only at that edge.
#pragma once

#include <string>
#include <string_view>

namespace flowkit {

// The Unicode code point of a Windows-1251 byte. Bytes below 128 are ASCII; the one
// unassigned byte, 0x98, maps to U+0098 so that every byte survives a round trip.
char32_t cp1251ToUnicode(unsigned char byte);

// The Windows-1251 byte of a code point, or '?' when the code page has none.
char unicodeToCp1251(char32_t codePoint);

std::string cp1251ToUtf8(std::string_view text);

// Each code point becomes its Windows-1251 byte or '?'; a malformed UTF-8 sequence
// becomes one '?' per byte that cannot start or continue a sequence.
std::string utf8ToCp1251(std::string_view text);

} // namespace flowkit
