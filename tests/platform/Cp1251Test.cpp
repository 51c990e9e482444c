#include "Cp1251.h"

#include <gtest/gtest.h>

#include <string>

using namespace flowkit;

namespace {

TEST(Cp1251, EveryByteSurvivesARoundTrip)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    EXPECT_EQ(utf8ToCp1251(cp1251ToUtf8(all)), all);
}

TEST(Cp1251, KnownTexts)
{
    const struct
    {
        const char* cp1251;
        const char* utf8;
    } cases[] = {
        {"\xC2\xE2\xE5\xE4\xE8\xF2\xE5 \xF7\xE8\xF1\xEB\xEE", "Введите число"},
        {"\xA8\xB8", "Ёё"},
        {"\xB9 \x88 \x96", "№ € –"},
        {"m/s", "m/s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp1251ToUtf8(c.cp1251), c.utf8);
        EXPECT_EQ(utf8ToCp1251(c.utf8), c.cp1251);
    }
}

TEST(Cp1251, UnmappableAndMalformedBecomeQuestionMarks)
{
    const struct
    {
        std::string utf8;
        std::string cp1251;
    } cases[] = {
        {"日本", "??"},                    // no form in the code page
        {"\xF0\x9F\x98\x80!", "?!"},       // a four-byte code point
        {"a\xFF" "b", "a?b"},              // a byte that never starts a sequence
        {"\xD0", "?"},                     // a sequence cut off at the end
        {"\xC0\xAF", "??"},                // an overlong form
        {"\xED\xA0\x80", "???"},           // a surrogate
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8ToCp1251(c.utf8), c.cp1251);
}

} // namespace
