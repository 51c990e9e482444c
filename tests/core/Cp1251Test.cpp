#include "core/Cp1251.h"

#include <gtest/gtest.h>

#include <string>

using namespace flowkit;

namespace {

struct Letter
{
    unsigned char byte;
    char16_t code;
};

// Letters from every region of the upper half.
const Letter letters[] = {
    {0xC0, u'А'}, {0xDF, u'Я'}, {0xE0, u'а'}, {0xFF, u'я'},   {0xA8, u'Ё'}, {0xB8, u'ё'},
    {0x80, u'Ђ'}, {0x88, u'€'}, {0xB9, u'№'}, {0xA0, 0x00A0}, {0x96, u'–'}, {0x98, 0x0098},
};

} // namespace

TEST(Cp1251, LettersBothWays)
{
    for (const Letter& l : letters) {
        const std::string byte(1, static_cast<char>(l.byte));
        EXPECT_EQ(cp1251ToUtf16(byte), std::u16string(1, l.code)) << int(l.byte);
        EXPECT_EQ(utf16ToCp1251(std::u16string(1, l.code)), byte) << int(l.byte);
    }
}

TEST(Cp1251, EveryByteSurvivesTheWayThereAndBack)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(utf16ToCp1251(cp1251ToUtf16(all)), all);
    EXPECT_EQ(utf8ToCp1251(cp1251ToUtf8(all)), all);
}

TEST(Cp1251, CharactersWithoutAByteBecomeAQuestionMark)
{
    const struct
    {
        std::u16string in;
        std::string out;
    } cases[] = {
        {u"é", "?"},              // Latin-1, not in the code page
        {u"x中y", "x?y"},         // CJK
        {u"a\U0001F600b", "a?b"}, // one character outside the basic plane: one "?"
        {std::u16string(1, char16_t(0xD800)) + u"z", "?z"}, // lone high surrogate
        {std::u16string(1, char16_t(0xDC00)), "?"},         // lone low surrogate
        {u"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf16ToCp1251(c.in), c.out);
}

TEST(Cp1251, Utf8)
{
    EXPECT_EQ(cp1251ToUtf8(utf8ToCp1251("Сделано в Flowkit.")), "Сделано в Flowkit.");
    EXPECT_EQ(utf8ToCp1251("дБ"), "\xE4\xC1");
    const struct
    {
        std::string in;
        std::string out;
    } malformed[] = {
        {"a\xFF"
         "b",
         "a?b"},                      // not a lead byte
        {"\xD0", "?"},                // sequence cut off at the end
        {"\xD0z", "?z"},              // missing continuation
        {"\xC0\xAF", "??"},           // overlong form of "/"
        {"\xED\xA0\x80", "???"},      // encoded surrogate
        {"\xF4\x90\x80\x80", "????"}, // beyond U+10FFFF
        {"\xF0\x9F\x98\x80", "?"},    // a well-formed emoji: one character, no byte
    };
    for (const auto& c : malformed)
        EXPECT_EQ(utf8ToCp1251(c.in), c.out);
}

// An ASCII text is taken where it stands; any other is converted into the room given.
TEST(Cp1251, AsCp1251TakesAsciiAsItStands)
{
    std::string room = "left over";
    const std::string ascii = "-7.5704 e5";
    const std::string_view same = asCp1251(ascii, room);
    EXPECT_EQ(same.data(), ascii.data());
    EXPECT_EQ(same, ascii);
    EXPECT_EQ(asCp1251("", room), "");
    for (const std::string text : {"20 \xD0\xB4\xD0\x91", "\xC0", "12345678\xD0\x96"}) {
        const std::string_view converted = asCp1251(text, room);
        EXPECT_EQ(converted.data(), room.data());
        EXPECT_EQ(converted, utf8ToCp1251(text));
    }
}
