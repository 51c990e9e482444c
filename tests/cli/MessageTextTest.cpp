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
         "'\\xC2\\x9B31m'"},                          // C1: the one-byte CSI
        {"\xC2\x85\xC2\xA0", "'\\xC2\\x85\xC2\xA0'"}, // NEL escaped, no-break space kept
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
