/*
 * Converts text between UTF-8 and UTF-16 one code point at a time, keeping no state between calls.
 * utf8ToUtf16 steps through its input with decodeUtf8 and writes the replacement itself on a
 * failure; utf16ToUtf8 joins surrogate pairs and leaves the replacing to appendUtf8. Malformed
 * input therefore never stops a conversion.
 */
#include "core/Unicode.h"

namespace flowkit {

namespace {

constexpr char32_t replacement = 0xFFFD;

bool isSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

} // namespace

// Needs i < text.size(), as the lead byte is read unchecked. After a return of 0, `code` may hold
// a partial value.
std::size_t decodeUtf8(std::string_view text, std::size_t i, char32_t& code)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length;
    char32_t minimum;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, minimum = 0x80, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, minimum = 0x800, code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, minimum = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    // Must precede the loop, which reads the continuation bytes without a bounds check.
    if (text.size() - i < length)
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (byte(i + k) & 0x3F);
    }
    // E0 80 80 decodes to 0, below the minimum 0x800, so it is overlong; ED A0 80 gives the
    // surrogate 0xD800.
    if (code < minimum || code > 0x10FFFF || isSurrogate(code))
        return 0;
    return length;
}

void appendUtf8(std::string& out, char32_t c)
{
    if (isSurrogate(c) || c > 0x10FFFF)
        c = replacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::u16string utf8ToUtf16(std::string_view text)
{
    std::u16string out;
    // Enough for any input: no sequence gives more units than it has bytes.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        const std::size_t length = decodeUtf8(text, i, code);
        if (length == 0) {
            out += static_cast<char16_t>(replacement);
            // Only one byte is skipped, so a good character after a broken sequence survives: E2
            // 82 41 gives two U+FFFD, then "A".
            ++i;
            continue;
        }
        if (code < 0x10000) {
            out += static_cast<char16_t>(code);
        } else {
            // U+1F600 leaves 0xF600, whose upper bits 0x3D give D83D and low ten bits 0x200 give
            // DE00.
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 | code >> 10);
            out += static_cast<char16_t>(0xDC00 | (code & 0x3FF));
        }
        i += length;
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    // Only a starting size: one unit can take three bytes.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (surrogatePairAt(text, i)) {
            code = 0x10000 + ((code - 0xD800) << 10 | (text[i + 1] - 0xDC00));
            ++i;
        }
        appendUtf8(out, code); // a lone surrogate: U+FFFD
    }
    return out;
}

} // namespace flowkit
