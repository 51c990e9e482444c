/*
 * Builds message text by appending to a string. appendQuoted walks the user's text one character
 * at a time: characterLength checks and measures the bytes, isInvisible looks up the decoded
 * character, and the character is then copied as it is or spelled out by appendEscaped or
 * appendCodePoint. faultReason and limitMessage turn error codes into wording. Nothing here keeps
 * state between calls.
 */
#include "cli/MessageText.h"

#include "core/Unicode.h"
#include "expr/FormulaEngine.h"

#include <charconv>

namespace vibroconv {

namespace {

void appendEscaped(std::string& out, unsigned char byte)
{
    constexpr char hex[] = "0123456789ABCDEF";
    const char escaped[4] = {'\\', 'x', hex[byte >> 4], hex[byte & 15]};
    out.append(escaped, 4);
}

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 character at the start of `text` (no overlong form,
// no surrogate, nothing above U+10FFFF), or 0 when its first byte starts none.
std::size_t characterLength(std::string_view text)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // `text` must not be empty, since its first byte is read unchecked; appendQuoted's loop
    // condition sees to that.
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of characters below
    // U+0080.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After 0xE0 the second byte starts at 0xA0, as anything lower would encode less than
        // U+0800; after 0xED it ends at 0x9F, as U+D800 to U+DFFF are surrogates.
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // The size is tested first, so a character cut off by the end of the text gives 0 without a
    // read past it.
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!isContinuation(byte(i)))
            return 0;
    return length;
}

// Characters a terminal shows as nothing, as a space, or that turn the text around them:
// format characters (zero-width ones, the bidirectional controls, U+FEFF), fillers and
// variation selectors, spaces other than U+0020, and the line and paragraph separators.
bool isInvisible(char32_t c)
{
    static constexpr struct
    {
        char32_t first, last;
    } ranges[] = {
        {0x00A0, 0x00A0},   {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x0600, 0x0605},
        {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x08E2, 0x08E2},
        {0x115F, 0x1160},   {0x1680, 0x1680},   {0x180B, 0x180F},   {0x2000, 0x200F},
        {0x2028, 0x202F},   {0x205F, 0x206F},   {0x3000, 0x3000},   {0x3164, 0x3164},
        {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF9, 0xFFFB},
        {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
        {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    for (const auto& range : ranges)
        if (c >= range.first && c <= range.last)
            return true;
    return false;
}

void appendCodePoint(std::string& out, char32_t c)
{
    constexpr char hex[] = "0123456789ABCDEF";
    out += "\\u{";
    int digits = 4;
    while (digits < 6 && c >> (4 * digits) != 0)
        ++digits;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += hex[c >> shift & 15];
    out += '}';
}

} // namespace

void appendQuoted(std::string& out, std::string_view text)
{
    out.push_back('\'');
    std::size_t characters = 0;
    std::size_t i = 0;
    while (i < text.size() && characters < maxQuoted) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = characterLength(text.substr(i));
        // C0 controls and DEL; C1 controls, U+0080..U+009F, are 0xC2 0x80..0x9F.
        const bool control =
            (length == 1 && (c < 0x20 || c == 0x7F)) ||
            (length == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F);
        // For a malformed byte this stays the bare byte value, so a stray 0xA0 would match
        // isInvisible's table; length 0 is tested first and shows it as \xA0.
        char32_t code = c;
        if (length > 1)
            flowkit::decodeUtf8(text, i, code);
        // Malformed input advances by one byte only, so that a sound character right after it is
        // still recognised: E2 82 41 gives \xE2\x82A, counted as three characters.
        if (length == 0 || control) {
            for (std::size_t k = 0; k < (length == 0 ? 1 : length); ++k)
                appendEscaped(out, static_cast<unsigned char>(text[i + k]));
            i += length == 0 ? 1 : length;
        } else if (isInvisible(code)) {
            appendCodePoint(out, code);
            i += length;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
        ++characters;
    }
    // Bytes are left over only when the loop stopped at maxQuoted; a text of exactly 60 characters
    // gets no ellipsis.
    if (i < text.size())
        out += "\xE2\x80\xA6"; // "…" in UTF-8
    out.push_back('\'');
}

std::string quote(std::string_view text)
{
    std::string out;
    appendQuoted(out, text);
    return out;
}

void appendNumber(std::string& out, unsigned long long number)
{
    // A 64-bit value has at most 20 digits, so to_chars cannot run out of room and its error code
    // needs no check.
    char text[24];
    out.append(text, std::to_chars(text, text + sizeof text, number).ptr);
}

const char* faultReason(LineFault fault)
{
    return fault == LineFault::oddByte ? "not UTF-16: the input ends in half a character"
                                       : "not UTF-16: half a surrogate pair";
}

std::string limitMessage(flowkit::FormulaLimit limit, std::size_t length, std::int16_t position)
{
    std::string message;
    switch (limit) {
    case flowkit::FormulaLimit::none:
        break;
    case flowkit::FormulaLimit::length:
        message = "formula too long: ";
        appendNumber(message, length);
        message += " characters, at most ";
        appendNumber(message, flowkit::FormulaEngine::maxFormulaLength);
        break;
    case flowkit::FormulaLimit::nesting:
        message = "formula nested too deep at position ";
        // The cast needs a position of 0 or more; a negative one would wrap to a huge number.
        appendNumber(message, static_cast<unsigned long long>(position));
        message += ": at most ";
        appendNumber(message, flowkit::maxNesting - 1);
        message += " brackets or calls inside one another";
        break;
    }
    return message;
}

} // namespace vibroconv
