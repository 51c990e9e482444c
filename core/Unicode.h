// UTF-8, the encoding of the desktop's texts and of the programs' output, and UTF-16, the
// encoding of Windows' own texts (its command lines, its consoles, its message boxes).
// What is not well-formed becomes U+FFFD, the replacement character, as Windows' own
// conversions make it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace flowkit {

// UTF-16's surrogates: a high one followed by a low one stands for one code point beyond
// U+FFFF; either alone stands for nothing.
constexpr bool isHighSurrogate(char32_t u)
{
    return u >= 0xD800 && u <= 0xDBFF;
}
constexpr bool isLowSurrogate(char32_t u)
{
    return u >= 0xDC00 && u <= 0xDFFF;
}
// Whether text[i] and text[i + 1] are such a pair.
constexpr bool surrogatePairAt(std::u16string_view text, std::size_t i)
{
    return isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1]);
}

std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

// Decodes the one well-formed UTF-8 sequence at text[i] into `code`; returns its length,
// or 0 when the bytes there are not one (a bad lead byte, a missing or bad continuation,
// an overlong form, a surrogate, beyond U+10FFFF).
std::size_t decodeUtf8(std::string_view text, std::size_t i, char32_t& code);
// Appends the UTF-8 form of the code point `code` (a surrogate or a code point beyond
// U+10FFFF: U+FFFD).
void appendUtf8(std::string& out, char32_t code);

} // namespace flowkit
