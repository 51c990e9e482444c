#include "core/Cp1251.h"

#include "core/Unicode.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace flowkit {

namespace {

// Unicode of the bytes 0x80 to 0xFF. The one byte the code page leaves unassigned, 0x98,
// stands for U+0098 so that every byte survives the way there and back.
constexpr std::array<char16_t, 128> upperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, // F8
};

// The reverse of upperHalf, sorted by code point, built once.
struct ReverseEntry
{
    char16_t code;
    unsigned char byte;
};

const std::array<ReverseEntry, 128>& reverseTable()
{
    static const std::array<ReverseEntry, 128> table = [] {
        std::array<ReverseEntry, 128> t{};
        for (int i = 0; i < 128; ++i)
            t[i] = {upperHalf[i], static_cast<unsigned char>(0x80 + i)};
        std::sort(t.begin(), t.end(),
                  [](const ReverseEntry& a, const ReverseEntry& b) { return a.code < b.code; });
        return t;
    }();
    return table;
}

char16_t toUnicode(unsigned char byte)
{
    return byte < 0x80 ? char16_t(byte) : upperHalf[byte - 0x80];
}

// The bytes of the Cyrillic block U+0400..U+045F, where nearly every non-ASCII character
// of a Russian text lies; 0 for the few the code page lacks.
constexpr std::array<unsigned char, 0x60> cyrillicBytes = [] {
    std::array<unsigned char, 0x60> table{};
    for (int i = 0; i < 128; ++i)
        if (upperHalf[i] >= 0x400 && upperHalf[i] < 0x460)
            table[upperHalf[i] - 0x400] = static_cast<unsigned char>(0x80 + i);
    return table;
}();

// The byte of a code point, "?" when the code page has none.
char toByte(char32_t code)
{
    if (code < 0x80)
        return static_cast<char>(code);
    if (code >= 0x400 && code < 0x460) {
        const unsigned char byte = cyrillicBytes[code - 0x400];
        return byte != 0 ? static_cast<char>(byte) : '?';
    }
    const auto& table = reverseTable();
    auto it = std::lower_bound(table.begin(), table.end(), code,
                               [](const ReverseEntry& e, char32_t c) { return e.code < c; });
    if (it != table.end() && it->code == code)
        return static_cast<char>(it->byte);
    return '?';
}

} // namespace

std::u16string cp1251ToUtf16(std::string_view text)
{
    std::u16string out(text.size(), u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = toUnicode(static_cast<unsigned char>(text[i]));
    return out;
}

std::string utf16ToCp1251(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (surrogatePairAt(text, i)) {
            out += '?';
            ++i;
        } else {
            out += toByte(c); // a lone surrogate has no byte: "?"
        }
    }
    return out;
}

std::string cp1251ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text)
        appendUtf8(out, toUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8ToCp1251(std::string_view text)
{
    std::string out;
    utf8ToCp1251(text, out);
    return out;
}

namespace {

// The length of the leading ASCII part of `text`, looked at eight bytes at a time.
std::size_t asciiPrefix(std::string_view text)
{
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        if ((word & 0x8080808080808080) != 0)
            break;
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80)
        ++i;
    return i;
}

} // namespace

void utf8ToCp1251(std::string_view text, std::string& out)
{
    // ASCII is the same in both encodings: it is copied as it stands.
    const std::size_t ascii = asciiPrefix(text);
    out.assign(text.data(), ascii);
    if (ascii == text.size())
        return;
    out.reserve(text.size());
    for (std::size_t i = ascii; i < text.size();) {
        char32_t code = 0;
        const std::size_t length = decodeUtf8(text, i, code);
        if (length == 0) {
            out += '?';
            ++i;
        } else {
            out += toByte(code);
            i += length;
        }
    }
}

std::string_view asCp1251(std::string_view text, std::string& room)
{
    if (asciiPrefix(text) == text.size())
        return text;
    utf8ToCp1251(text, room);
    return room;
}

} // namespace flowkit
