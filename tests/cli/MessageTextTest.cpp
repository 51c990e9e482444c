// The user's text in vibroconv-cli's messages: quoted, cut after 60 characters, with
// control characters and bytes that are no UTF-8 shown as \xNN.
#include "cli/MessageText.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

using namespace vibroconv;

namespace {

// The parts one after another. (Not a literal + std::string: GCC 12 at -O3 warns, wrongly,
// about the copy that makes.)
std::string joined(std::initializer_list<std::string_view> parts)
{
    std::string s;
    for (const std::string_view part : parts)
        s += part;
    return s;
}

TEST(MessageText, QuotedText)
{
    const std::string sixty(60, '7');
    const struct
    {
        std::string text;
        std::string shown;
    } cases[] = {
        {"20", "'20'"},
        {"", "''"},
        {"Введите", "'Введите'"}, // UTF-8 letters stay as they are
        {"a\tb\x01\x7F", "'a\\x09b\\x01\\x7F'"},
        {"\xC2\x9B"
         "31m",
         "'\\xC2\\x9B31m'"},          // C1: the one-byte CSI
        {"\xC2\x85", "'\\xC2\\x85'"}, // NEL
        {"\xFF\xFE"
         "1",
         "'\\xFF\\xFE1'"},   // bytes that start no character
        {"\xC3", "'\\xC3'"}, // a character cut short
        {"\xE2\x82"
         "x",
         "'\\xE2\\x82x'"},
        {"\xC0\xAF", "'\\xC0\\xAF'"},                   // an overlong "/"
        {"\xED\xA0\x80", "'\\xED\\xA0\\x80'"},          // a surrogate
        {"\xF4\x90\x80\x80", "'\\xF4\\x90\\x80\\x80'"}, // beyond U+10FFFF
        {"\xF0\x9F\x98\x80", "'\xF0\x9F\x98\x80'"},     // U+1F600 stays
        {sixty, joined({"'", sixty, "'"})},
        {joined({sixty, "8"}), joined({"'", sixty, "\xE2\x80\xA6'"})},
        {std::string(1 << 20, 'x'), joined({"'", std::string(60, 'x'), "\xE2\x80\xA6'"})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quote(c.text), c.shown) << c.shown;
}

TEST(MessageText, InvisibleAndDirectionChangingCharactersAreEscaped)
{
    const struct
    {
        std::string text;
        std::string shown;
    } cases[] = {
        {"\xE2\x80\x8B"
         "20",
         "'\\u{200B}20'"}, // zero-width space
        {"2\xE2\x80\x8C\xE2\x80\x8D"
         "0",
         "'2\\u{200C}\\u{200D}0'"},                       // zero-width (non-)joiner
        {"\xE2\x81\xA0\xC2\xAD", "'\\u{2060}\\u{00AD}'"}, // word joiner, soft hyphen
        {"\xE2\x80\x8E\xE2\x80\x8F\xD8\x9C", "'\\u{200E}\\u{200F}\\u{061C}'"}, // marks
        {"\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD\xE2\x80\xAE",
         "'\\u{202A}\\u{202B}\\u{202C}\\u{202D}\\u{202E}'"}, // embeddings, overrides
        {"\xE2\x81\xA6\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9",
         "'\\u{2066}\\u{2067}\\u{2068}\\u{2069}'"}, // isolates
        {"1\xEF\xBB\xBF"
         "2",
         "'1\\u{FEFF}2'"}, // a byte-order mark inside
        {"1\xC2\xA0"
         "000",
         "'1\\u{00A0}000'"}, // no-break space
        {"1\xE2\x80\xAF\xE2\x80\x87\xE2\x80\x89\xE3\x80\x80"
         "2",
         "'1\\u{202F}\\u{2007}\\u{2009}\\u{3000}2'"}, // narrow no-break, figure, thin, ideographic
        {"\xE2\x80\xA8\xE2\x80\xA9", "'\\u{2028}\\u{2029}'"},   // line and paragraph separators
        {"5\xEF\xB8\x8F\xE3\x85\xA4", "'5\\u{FE0F}\\u{3164}'"}, // a variation selector, a filler
        {"\xF3\xA0\x81\x81\xF3\xA0\x81\xBF", "'\\u{E0041}\\u{E007F}'"}, // tags
        {"\xE2\x80\x90\xC2\xA1\xEF\xBF\xBD",
         "'\xE2\x80\x90\xC2\xA1\xEF\xBF\xBD'"}, // visible ones stay
    };
    for (const auto& c : cases)
        EXPECT_EQ(quote(c.text), c.shown) << c.shown;
    // Each counts as one of the 60 characters.
    std::string marks;
    for (int i = 0; i < 61; ++i)
        marks += "\xE2\x80\xAE";
    std::string shown = "'";
    for (int i = 0; i < 60; ++i)
        shown += "\\u{202E}";
    EXPECT_EQ(quote(marks), joined({shown, "\xE2\x80\xA6'"}));
}

TEST(MessageText, SixtyCharactersAtMostWhateverTheyAre)
{
    // 60 Cyrillic letters (two bytes each), then the cut.
    std::string letters;
    for (int i = 0; i < 61; ++i)
        letters += "ж";
    EXPECT_EQ(quote(letters), joined({"'", letters.substr(0, 120), "\xE2\x80\xA6'"}));
    // A line of control bytes: each shown as four characters, 60 of them at most.
    const std::string controls(4 << 20, '\x1B');
    std::string shown = "'";
    for (int i = 0; i < 60; ++i)
        shown += "\\x1B";
    EXPECT_EQ(quote(controls), joined({shown, "\xE2\x80\xA6'"}));
}

TEST(MessageText, Limits)
{
    EXPECT_EQ(limitMessage(flowkit::FormulaLimit::none, 5, 3), "");
    EXPECT_EQ(limitMessage(flowkit::FormulaLimit::length, 40000, 0),
              "formula too long: 40000 characters, at most 32765");
    EXPECT_EQ(limitMessage(flowkit::FormulaLimit::nesting, 400, 201),
              "formula nested too deep at position 201: at most 199 brackets or calls inside "
              "one another");
}

} // namespace
