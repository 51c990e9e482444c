// The text conversions against their references, written apart from them, on millions of
// values: every text, every bit of every reading must be the same.
#include "tests/core/ConversionsReference.h"

#include "core/Cp1251.h"
#include "core/TextNumbers.h"
#include "tests/support/Emulation.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using vibroconv::testing::randomCases;

namespace {

// Compares realToText of x, both forms, with the reference; stops the test at the first
// difference after reporting it.
bool sameText(double x)
{
    const std::string expected = reference::text::realToText(x);
    const std::string actual = flowkit::realToText(x);
    // Filled without relying on a terminating zero: the call returns the length, and the string is
    // built from exactly that many characters.
    char buffer[flowkit::maxRealTextLength];
    const std::string fromBuffer(buffer, flowkit::realToText(x, buffer));
    if (actual == expected && fromBuffer == expected)
        return true;
    // Hexfloat shows the exact value, so a failing input can be put back into a test without
    // rounding.
    ADD_FAILURE() << "realToText(" << std::hexfloat << x << std::defaultfloat << ") gives '"
                  << actual << "', the reference '" << expected << "'";
    return false;
}

// Each double around x: x itself and its neighbours up to `reach` steps either way.
bool sameTextAround(double x, int reach)
{
    // Both ends move outward by one double per turn, so a reach of 3 covers seven values. Past the
    // greatest double the upper end becomes infinity, which is then compared as well.
    double below = x, above = x;
    for (int i = 0; i < reach; ++i) {
        below = std::nextafter(below, -INFINITY);
        above = std::nextafter(above, INFINITY);
        if (!sameText(below) || !sameText(above))
            return false;
    }
    return sameText(x);
}

TEST(ConversionsDifferential, RealToTextOnRandomBitPatterns)
{
    std::mt19937_64 random(1);
    for (int i = 0; i < randomCases(2000000); ++i) {
        // Random bits spread the values evenly over the exponents, unlike a range of reals, and
        // include subnormals, infinities and NaNs. The fixed seed gives the same values in every
        // run.
        const double x = std::bit_cast<double>(random());
        if (!sameText(x))
            return;
    }
}

TEST(ConversionsDifferential, RealToTextOnTypicalResultsAndIntegers)
{
    std::mt19937_64 random(2);
    // Levels from -20 to 400 give results from about 5e-9 to 5e12.
    std::uniform_real_distribution<double> level(-20.0, 400.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < randomCases(1000000); ++i) {
        // Results of the dB conversion, fractions, and integers of every size.
        if (!sameText(5e-8 * std::exp(level(random) * 0.1151292546)) || !sameText(unit(random)) ||
            !sameText(static_cast<double>(random() >> (random() % 64))) ||
            !sameText(static_cast<double>(i)))
            return;
    }
}

TEST(ConversionsDifferential, RealToTextNearEveryDecision)
{
    // Values whose scaled form lies at or next to a threshold the scaling decides on: the
    // half between two 15-digit integers, 99999999999999.5, 5e12 and 1e13, for decimal
    // exponents across the whole range; each with its neighbouring doubles.
    std::mt19937_64 random(3);
    // Exactly the integers of 15 digits. Adding 0.5 puts a value midway between two of them, where
    // the last digit of the text is decided.
    std::uniform_int_distribution<std::int64_t> digits(100000000000000, 999999999999999);
    // Together with the 15 digits this runs past both ends of the range of a double, from
    // subnormals to values that overflow.
    std::uniform_int_distribution<int> exponent(-330, 300);
    for (int i = 0; i < randomCases(100000); ++i) {
        const long double scale = std::pow(10.0L, exponent(random));
        const long double candidates[] = {
            (static_cast<long double>(digits(random)) + 0.5L) * scale,
            99999999999999.5L * scale,
            5e12L * scale,
            1e13L * scale,
            static_cast<long double>(digits(random)) * scale,
        };
        for (long double candidate : candidates) {
            const auto x = static_cast<double>(candidate);
            // Overflowed candidates are skipped. Converting to double can move a value to either
            // side of its threshold, so three neighbours each way are tested to cover both sides.
            if (std::isfinite(x) && !sameTextAround(x, 3))
                return;
        }
    }
    // The edges of the range and some round numbers, with a wider reach. Steps down from the
    // smallest subnormal pass through zero to negative values.
    for (double x : {5e12, 1e13, 99999999999999.5, 999999999999999.0, 1e15, 1e14, 0.1, 0.3,
                     4.9406564584124654e-324, 2.2250738585072014e-308, 1.7976931348623157e308, 1e-7,
                     1e-300, 1e300}) {
        if (!sameTextAround(x, 50) || !sameTextAround(-x, 5))
            return;
    }
}

TEST(ConversionsDifferential, RealToTextFitsItsBuffer)
{
    // Negative values at the extreme exponents, where the sign adds to an already long text.
    // sameText relies on this bound for its buffer.
    for (double x : {-4.9406564584124654e-324, -1.7976931348623157e308, -2.2250738585072014e-308})
        EXPECT_LE(flowkit::realToText(x).size(), flowkit::maxRealTextLength);
}

// A random text from the characters a number text is made of, and a few others.
std::string numberLikeText(std::mt19937_64& random)
{
    // 40 of the 52 characters are digits, so many texts begin like a number and are broken later
    // by a misplaced sign, dot or letter.
    static const char alphabet[] = "0123456789012345678901234567890123456789..ee+- \t,E/x";
    // From 0 to 29 characters, so the empty text is tried too.
    const std::size_t length = random() % 30;
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
        text.push_back(alphabet[random() % (sizeof alphabet - 1)]);
    return text;
}

// A well-formed number text: sign, digits, fraction, exponent.
std::string numberText(std::mt19937_64& random)
{
    std::string text;
    if (random() % 4 == 0)
        text.push_back(random() % 2 ? '-' : '+');
    const auto appendDigits = [&](std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            text.push_back(static_cast<char>('0' + random() % 10));
    };
    // One to 25 digits, which is more than a double can hold exactly, so the rounding is tested as
    // well.
    appendDigits(1 + random() % 25);
    if (random() % 2) {
        text.push_back('.');
        // May append nothing, which gives texts that end in a dot, such as \"12.\", or have the
        // exponent right after it.
        appendDigits(random() % 25);
    }
    if (random() % 3 == 0) {
        text.push_back('e');
        if (random() % 2)
            text.push_back(random() % 2 ? '-' : '+');
        // Up to three digits: exponents such as 999 go far beyond the range of a double in both
        // directions.
        appendDigits(1 + random() % 3);
    }
    return text;
}

bool sameReading(const std::string& text)
{
    const double expected = reference::text::textToReal(text);
    const double actual = flowkit::textToReal(text);
    const bool expectedNumber = reference::text::isNumberText(text);
    const bool actualNumber = flowkit::isNumberText(text);
    // The one-pass reading, where it takes the text, must give the same number.
    double plain = expected;
    const bool plainRead = flowkit::readPlainDecimal(text, plain);
    // The one-pass reading may refuse a valid number but must not accept a text the reference
    // rejects. Comparing bits also tells -0.0 from 0.0.
    if (std::bit_cast<std::uint64_t>(expected) == std::bit_cast<std::uint64_t>(actual) &&
        expectedNumber == actualNumber && (!plainRead || expectedNumber) &&
        std::bit_cast<std::uint64_t>(plain) == std::bit_cast<std::uint64_t>(expected))
        return true;
    ADD_FAILURE() << "'" << text << "' reads as " << std::hexfloat << actual << " (" << actualNumber
                  << "), in one pass " << plain << " (" << plainRead << "), the reference "
                  << expected << " (" << expectedNumber << ")";
    return false;
}

TEST(ConversionsDifferential, ReadingNumberTexts)
{
    std::mt19937_64 random(4);
    for (int i = 0; i < randomCases(1000000); ++i) {
        if (!sameReading(numberLikeText(random)) || !sameReading(numberText(random)))
            return;
    }
    // Integers at the edge of exact doubles, and what realToText writes.
    for (std::uint64_t n = (std::uint64_t{1} << 53) - 100; n < (std::uint64_t{1} << 53) + 100; ++n)
        if (!sameReading(std::to_string(n)) || !sameReading(std::to_string(n) + "9"))
            return;
    for (int i = 0; i < randomCases(200000); ++i)
        if (!sameReading(flowkit::realToText(std::bit_cast<double>(random()))))
            return;
}

bool sameCp1251(const std::string& text)
{
    const std::string expected = reference::cp1251::utf8ToCp1251(text);
    // Old content in the target must be replaced entirely; anything appended to it or left over
    // would show here.
    std::string reused = "something before";
    flowkit::utf8ToCp1251(text, reused);
    if (flowkit::utf8ToCp1251(text) == expected && reused == expected)
        return true;
    ADD_FAILURE() << "utf8ToCp1251 differs from the reference on '" << text << "'";
    return false;
}

TEST(ConversionsDifferential, EveryByteAsUnicode)
{
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const char16_t expected = reference::cp1251::toUnicode(static_cast<unsigned char>(b));
        EXPECT_EQ(flowkit::cp1251ToUtf16(byte), std::u16string(1, expected)) << b;
        EXPECT_EQ(flowkit::utf16ToCp1251(std::u16string(1, expected)), byte) << b;
        // The UTF-8 form is the one well-formed sequence of that character.
        const std::string utf8 = flowkit::cp1251ToUtf8(byte);
        char32_t code = 0;
        EXPECT_EQ(reference::cp1251::readSequence(utf8, 0, code), utf8.size()) << b;
        EXPECT_EQ(code, expected) << b;
    }
}

TEST(ConversionsDifferential, Utf8ToCp1251)
{
    std::mt19937_64 random(5);
    const std::vector<std::string> pieces = {"a",
                                             "5",
                                             ".",
                                             " ",
                                             "Ж",
                                             "я",
                                             "Ё",
                                             "€",
                                             "№",
                                             "—",
                                             "\xC0",
                                             "\xE2\x82",
                                             "\xF0\x9F\x98\x80",
                                             "\x80",
                                             "\xED\xA0\x80",
                                             "\xC1\xBF",
                                             "\x7F",
                                             std::string(1, '\0')};
    for (int i = 0; i < randomCases(1000000); ++i) {
        std::string text;
        const std::size_t length = random() % 40;
        if (random() % 2) {
            for (std::size_t k = 0; k < length; ++k)
                text += pieces[random() % pieces.size()];
        } else {
            for (std::size_t k = 0; k < length; ++k)
                text.push_back(static_cast<char>(random()));
        }
        if (!sameCp1251(text))
            return;
    }
    // Every character of the basic plane and a few beyond, one at a time and after ASCII.
    for (char32_t code = 1; code < 0x10400; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        std::string text;
        if (code < 0x80) {
            text.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            text.push_back(static_cast<char>(0xC0 | code >> 6));
            text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            text.push_back(static_cast<char>(0xE0 | code >> 12));
            text.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
            text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            text.push_back(static_cast<char>(0xF0 | code >> 18));
            text.push_back(static_cast<char>(0x80 | (code >> 12 & 0x3F)));
            text.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
            text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
        if (!sameCp1251(text) || !sameCp1251("abcdefgh" + text))
            return;
        if (code < 0x10000) {
            const std::string byte(1, reference::cp1251::toByte(code));
            ASSERT_EQ(flowkit::utf16ToCp1251(std::u16string(1, static_cast<char16_t>(code))), byte)
                << "U+" << std::hex << static_cast<std::uint32_t>(code);
        }
    }
    for (std::size_t length = 0; length < 70; ++length)
        if (!sameCp1251(std::string(length, '7')) || !sameCp1251(std::string(length, 'x') + "Ж"))
            return;
}

} // namespace
