// UTF-8 and UTF-16, the encodings the programs meet at Windows' edge, and line breaks
// between the program's "\r\n" and the "\n" of everything else.
#include "core/LineBreaks.h"
#include "core/Unicode.h"

#include <gtest/gtest.h>

#include <string>

using namespace flowkit;

namespace {

TEST(Unicode, Utf8AndUtf16BothWays)
{
    const struct
    {
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"", u""},
        {"20 dB", u"20 dB"},
        {"\xD0\x94\xD0\xB1", u"\u0414\u0431"},           // Cyrillic, two bytes each
        {"\xE2\x84\x96 \xE2\x82\xAC", u"\u2116 \u20AC"}, // three bytes each
        {"\xF0\x9F\x98\x80", u"\U0001F600"},             // outside the basic plane: a pair
        {"\xEF\xBF\xBD", u"\uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(Unicode, WhatIsNotWellFormedBecomesTheReplacementCharacter)
{
    // Each byte that starts no well-formed sequence: a stray continuation, a lead byte
    // cut short, an overlong form, a surrogate written in UTF-8.
    EXPECT_EQ(utf8ToUtf16("a\x80"
                          "b"),
              u"a\uFFFD"
              "b");
    EXPECT_EQ(utf8ToUtf16("\xD0"), u"\uFFFD");
    EXPECT_EQ(utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");
    EXPECT_EQ(utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");
    // A lone surrogate in UTF-16, high or low, at the end or inside.
    EXPECT_EQ(utf16ToUtf8(std::u16string{u'a', char16_t(0xD800)}), "a\xEF\xBF\xBD");
    EXPECT_EQ(utf16ToUtf8(std::u16string{char16_t(0xDC00), u'b'}), "\xEF\xBF\xBD"
                                                                   "b");
}

TEST(LineBreaks, EveryKindOfBreakBecomesOne)
{
    const struct
    {
        const char* text;
        const char* lf;
        const char* crlf;
    } cases[] = {
        {"", "", ""},
        {"one line", "one line", "one line"},
        {"a\r\nb", "a\nb", "a\r\nb"},
        {"a\nb\n", "a\nb\n", "a\r\nb\r\n"},
        {"a\rb", "a\nb", "a\r\nb"},
        {"a\r\r\nb\n\r", "a\n\nb\n\n", "a\r\n\r\nb\r\n\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toLf(c.text), c.lf) << c.text;
        EXPECT_EQ(toCrLf(c.text), c.crlf) << c.text;
    }
}

TEST(LineBreaks, AStreamInPiecesGetsWhatTheWholeTextGets)
{
    const std::string text = "20\r\n\n-\r\r\n0.5\n";
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        std::string out;
        char last = 0;
        appendCrLf(text.substr(0, cut), last, out);
        appendCrLf(text.substr(cut), last, out);
        EXPECT_EQ(out, toCrLf(text)) << "cut at " << cut;
    }
}

} // namespace
