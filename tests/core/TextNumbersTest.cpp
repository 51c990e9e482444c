#include "core/TextNumbers.h"
#include "core/Extended.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using namespace flowkit;

namespace {

// Reals are compared bit for bit: one unit in the last place is the whole point here.
std::uint64_t bits(double x)
{
    return std::bit_cast<std::uint64_t>(x);
}

struct NumberTextCase
{
    const char* text;
    bool isNumber;
};

TEST(IsNumberText, AcceptsAndRejects)
{
    const NumberTextCase cases[] = {
        {"5", true},      {"-5", true},     {"+5", true},     {".5", true},    {"5.", true},
        {"-.5", true},    {"1e5", true},    {"1e-5", true},   {"1e+5", true},  {"1 e5", true},
        {"1e 5", true},   {"1e- 5", true},  {"5 ", true},     {"00012", true}, {"5\t", true},
        {"1.5e3", true},  {"", false},      {".", false},     {"-", false},    {"+", false},
        {"5e", false},    {"5e+", false},   {" 5", false},    {"1,5", false},  {"1.5.5", false},
        {"1.2.3", false}, {"0x10", false},  {"12abc", false}, {"1E5", false},  {"-.", false},
        {"+-5", false},   {"5e5e5", false}, {"5 5", false},   {"1e5 ", false}, {"1e5.", false},
        {"\xc0", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isNumberText(c.text), c.isNumber) << '"' << c.text << '"';
}

struct ReadCase
{
    const char* text;
    double value;
};

TEST(TextToReal, ReadsDigitByDigit)
{
    const ReadCase cases[] = {
        // Not correctly rounded, one unit in the last place above the nearest double.
        {"0.3", 0.30000000000000004},
        {"0.00000005", 5.000000000000001e-8},
        {"0.1151292546", 0.11512925460000001},
        {"0.0000001", 1.0000000000000002e-7},
        {"20", 20.0},
        {"120.5", 120.5},
        {"1e5", 100000.0},
        {"1e-5", 0.00001},
        {"1e0", 1.0},
        {"1e1", 10.0},
        {"1 e5", 100000.0},
        {"1e 5", 1.0}, // the exponent text starts with a blank and reads as 0
        {"1e- 5", 1.0},
        {"1,5", 15.0},  // "," is ignored
        {"1.2.3", 1.2}, // a second "." stops the reading
        {"+5", 5.0},
        {"", 0.0},
        {"5E3", 5000.0},
        {"-", -0.0},
        {"abc", 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bits(textToReal(c.text)), bits(c.value))
            << '"' << c.text << "\" read as " << textToReal(c.text);
}

TEST(TextToReal, NegativeZeroKeepsItsSign)
{
    const double z = textToReal("-0");
    EXPECT_EQ(z, 0.0);
    EXPECT_TRUE(std::signbit(z));
}

TEST(TextToReal, ValuesBeyondTheRangeSaturate)
{
    const double inf = std::numeric_limits<double>::infinity();
    const ReadCase cases[] = {
        {"1e400", inf},         {"-1e400", -inf}, {"1e2147483647", inf}, {"1e-99999999", 0.0},
        {"1e-2147483648", 0.0}, {"0e5000", 0.0}, // zero stays zero, no NaN from 0 x inf
        {"1e4294967297", 10.0},                  // the exponent wraps modulo 2^32 to 1
        {"1e308", 1e308},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bits(textToReal(c.text)), bits(c.value)) << '"' << c.text << '"';
}

TEST(TextToReal, LongTextsTakeLinearTime)
{
    // A megabyte of digits: the integer part overflows to infinity and stays there; the
    // same megabyte after a point underflows its scale to 0 and adds nothing more.
    const std::string digits(1 << 20, '9');
    EXPECT_TRUE(std::isinf(textToReal(digits)));
    EXPECT_EQ(textToReal("0." + digits), textToReal("0." + digits.substr(0, 400)));
    EXPECT_TRUE(std::isinf(textToReal(digits + "e-99999")));
    EXPECT_EQ(textToReal("1e" + digits), textToReal("1e" + digits.substr(0, 64)));
}

// The reading written step by step, with no shortcut: every digit through extended
// precision and back into 64 bits, the fraction scale stepped digit by digit.
double stepByStepTextToReal(const std::string& s)
{
    double r = 0.0, f = 0.0;
    std::size_t i = s.size() > 0 && s[0] == '-' ? 1 : 0;
    bool inFraction = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            if (!inFraction) {
                r = static_cast<double>(static_cast<Extended>(r) * 10 + c - 48);
            } else {
                f = static_cast<double>(static_cast<Extended>(f) * 0.1_x);
                r = static_cast<double>(static_cast<Extended>(r) +
                                        static_cast<Extended>(c - '0') * f);
            }
        } else if (c == '.') {
            if (inFraction)
                break;
            inFraction = true;
            f = 1.0;
        } else if (c == 'e' || c == 'E') {
            const std::int32_t n = textToInteger(s.substr(i + 1));
            Extended p = 1.0_x;
            for (std::int64_t k = n < 0 ? -std::int64_t(n) : n;
                 k > 0 && p != 0.0_x && !isInfinite(p); --k)
                p *= n < 0 ? 0.1_x : 10.0_x;
            if (r != 0.0 && !std::isinf(r))
                r = static_cast<double>(static_cast<Extended>(r) * p);
            break;
        }
    }
    return s.size() > 0 && s[0] == '-' ? -r : r;
}

TEST(TextToReal, ShortcutsGiveTheStepByStepResult)
{
    std::vector<std::string> texts = {
        "562949953421311",
        "562949953421312",
        "5629499534213123",
        "9007199254740993",
        "18014398509481985",
        "123456789012345678901234567890",
        "0.1151292546",
        "0." + std::string(400, '0') + "1",
        "0." + std::string(330, '3'),
        "1." + std::string(350, '9'),
        "99999999999999999999.99999999999",
        "7e-5",
        "0.000e5",
    };
    std::uint64_t state = 12345;
    auto next = [&state] { return state = state * 6364136223846793005u + 1442695040888963407u; };
    const char alphabet[] = "0123456789012345678901234567890123456789..e-+ ";
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        const std::size_t length = 1 + next() % 40;
        for (std::size_t k = 0; k < length; ++k)
            text.push_back(alphabet[(next() >> 33) % (sizeof alphabet - 1)]);
        texts.push_back(text);
    }
    for (const auto& text : texts)
        ASSERT_EQ(bits(textToReal(text)), bits(stepByStepTextToReal(text))) << '"' << text << '"';
}

// The one-pass reading takes the plain decimals and gives what the two-step reading gives;
// it leaves every other text to that reading. The long texts cross the 2^53 integer
// shortcut and the end of the scale table.
TEST(ReadPlainDecimal, TakesPlainDecimalsOnly)
{
    const char* plain[] = {"0",
                           "-0",
                           "+5",
                           ".5",
                           "5.",
                           "-.5",
                           "700.976",
                           "-7.5704",
                           "0.1151292546",
                           "9007199254740993",
                           "+123456789012345678901234567890.5",
                           "99999999999999999999.99999999999"};
    for (const char* text : plain) {
        double value = 1.0;
        ASSERT_TRUE(readPlainDecimal(text, value)) << '"' << text << '"';
        EXPECT_TRUE(isNumberText(text)) << '"' << text << '"';
        EXPECT_EQ(bits(value), bits(textToReal(text))) << '"' << text << '"';
    }
    const std::string longFraction = "1." + std::string(350, '9');
    double value = 0.0;
    ASSERT_TRUE(readPlainDecimal(longFraction, value));
    EXPECT_EQ(bits(value), bits(textToReal(longFraction)));

    for (const char* text :
         {"", "-", "+", ".", "-.", "+-5", "5 ", " 5", "1e5", "1E5", "1.2.3", "1,5", "5-", "\xc0"}) {
        double untouched = 42.0;
        EXPECT_FALSE(readPlainDecimal(text, untouched)) << '"' << text << '"';
        EXPECT_EQ(untouched, 42.0);
    }
}

// Fractions of whole numbers from 1 to 2^53 - 1, as levels and readings are written, of
// every length up to 20 digits: the reading in integers gives the steps' result, also
// where a step rounds exactly half-way, where the sum reaches the next power of two, and
// where a digit lies too far below the whole number for the integers.
TEST(ReadPlainDecimal, FractionsOfWholeNumbersAsTheSteps)
{
    std::vector<std::string> texts = {"1.5",
                                      "127.99999999999999999",
                                      "127.9999999999999",
                                      "255.99999999999999",
                                      "1.00000000000000000001",
                                      "9007199254740991.5",
                                      "9007199254740991.99999",
                                      "4503599627370495.5",
                                      "4503599627370495.75",
                                      "3.00000000000000044408920985006",
                                      "1.99999999999999988897769753748"};
    std::uint64_t state = 99;
    auto next = [&state] { return state = state * 6364136223846793005u + 1442695040888963407u; };
    for (int n = 0; n < 300000; ++n) {
        const int magnitude = static_cast<int>(next() >> 58) % 54; // 2^0 .. 2^53
        std::uint64_t whole = (next() >> 11) >> (53 - magnitude);
        if (whole == 0)
            whole = 1;
        std::string text = std::to_string(whole) + ".";
        const std::size_t digits = 1 + (next() >> 33) % 20;
        const bool nines = (next() >> 40) % 8 == 0; // runs of 9s carry towards the next power
        for (std::size_t k = 0; k < digits; ++k)
            text.push_back(nines ? '9' : static_cast<char>('0' + (next() >> 33) % 10));
        texts.push_back(text);
    }
    for (const auto& text : texts) {
        double value = 0.0;
        ASSERT_TRUE(readPlainDecimal(text, value)) << '"' << text << '"';
        ASSERT_EQ(bits(value), bits(stepByStepTextToReal(text))) << '"' << text << '"';
    }
}

TEST(TextToInteger, ReadsSignAndLeadingDigits)
{
    const struct
    {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"12abc", 12},
        {" 5", 0},
        {"-", 0},
        {"", 0},
        {"+7", 7},
        {"-42", -42},
        {"2147483647", 2147483647},
        {"2147483648", -2147483647 - 1},
        {"4294967296", 0},
        {"-2147483648", -2147483647 - 1},
        {"007", 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textToInteger(c.text), c.value) << '"' << c.text << '"';
}

struct WriteCase
{
    double value;
    const char* text;
};

TEST(RealToText, FifteenDigitsNoExponent)
{
    const WriteCase cases[] = {
        {0.5, "0.5"},
        {1.0, "1"},
        {-2.5, "-2.5"},
        {100.0, "100"},
        {1e-7, "0.0000001"},
        {1.5e-10, "0.00000000015"},
        {2.0 / 3.0, "0.666666666666667"},
        {0.1 + 0.2, "0.3"},
        {123456.789, "123456.789"},
        {1e15, "1000000000000000"},
        {1e21, "1000000000000000000000"},
        {1.2345678901234567e19, "12345678901234600000"},
        {99999999999999.5, "100000000000000"},
        {999999999999999.0, "1000000000000000"},
        {0.0, "0"},
        {-0.0, "0"},
        {4.9999999950297735e-07, "0.000000499999999502977"},
        {1.0000000000000002e-7, "0.0000001"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(realToText(c.value), c.text) << c.value;
}

TEST(RealToText, ExtremeMagnitudesStayPositional)
{
    // The largest and smallest doubles: 309 digits before the point, or 323 zeros after it.
    const std::string big = realToText(std::numeric_limits<double>::max());
    EXPECT_EQ(big.size(), 309u);
    EXPECT_EQ(big.substr(0, 15), "179769313486232");
    EXPECT_EQ(big.find_first_not_of('0', 15), std::string::npos);
    const std::string tiny = realToText(5e-324);
    EXPECT_EQ(tiny.substr(0, 325), "0." + std::string(323, '0'));
    EXPECT_EQ(tiny.substr(325, 6), "494065");
}

TEST(IntegerToText, Decimal)
{
    EXPECT_EQ(integerToText(0), "0");
    EXPECT_EQ(integerToText(-17), "-17");
    EXPECT_EQ(integerToText(-2147483647 - 1), "-2147483648");
}

TEST(LowerAscii, TouchesOnlyLatinCapitals)
{
    // "\xC0\xC1" are the Cyrillic capitals A and Be in Windows-1251.
    EXPECT_EQ(lowerAscii("5E3 ABCxyz\xC0\xC1[@"), "5e3 abcxyz\xC0\xC1[@");
}

} // namespace
