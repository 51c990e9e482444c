// ExactPrecision: the control word it sets and gives back, and what it is for: the number
// texts read and written at 53-bit precision come out different unless it is held.
#include "core/ExactPrecision.h"
#include "core/TextNumbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

using namespace flowkit;

namespace {

constexpr std::uint16_t doublePrecision = 0x027F; // 53 bits, nearest, all masked

TEST(ExactPrecision, SetsTheWordAndGivesTheOldOneBack)
{
    std::vector<std::uint16_t> words;
    std::thread thread([&] {
        ExactPrecision::write(doublePrecision);
        {
            const ExactPrecision outer;
            words.push_back(ExactPrecision::read());
            {
                const ExactPrecision inner; // the word is right already: left alone
                words.push_back(ExactPrecision::read());
            }
            words.push_back(ExactPrecision::read());
        }
        words.push_back(ExactPrecision::read());
    });
    thread.join();
    const std::vector<std::uint16_t> expected = {ExactPrecision::controlWord,
                                                 ExactPrecision::controlWord,
                                                 ExactPrecision::controlWord, doublePrecision};
    EXPECT_EQ(words, expected);
}

// Texts whose reading or 15-digit writing takes many rounded extended steps.
const char* const texts[] = {
    "77.7",         "92.94", "4500.499799", "0.1151292546",           "0.00000005",
    "123456.78901", "1e-7",  "6165.5",      "3.14159265358979323846", "99999999999999.5",
};

struct Texts
{
    std::vector<std::uint64_t> readings;
    std::vector<std::string> written;
};

Texts numberTexts()
{
    Texts t;
    for (const char* text : texts) {
        const double x = textToReal(text);
        t.readings.push_back(std::bit_cast<std::uint64_t>(x));
        t.written.push_back(realToText(x * 1.0000001));
    }
    return t;
}

TEST(ExactPrecision, NumberTextsNeedIt)
{
    const Texts expected = numberTexts();
    Texts held, unheld;
    std::thread thread([&] {
        ExactPrecision::write(doublePrecision);
        unheld = numberTexts();
        const ExactPrecision pinned;
        held = numberTexts();
    });
    thread.join();
    EXPECT_EQ(held.readings, expected.readings);
    EXPECT_EQ(held.written, expected.written);
    // Without it the same texts read or write otherwise.
    EXPECT_TRUE(unheld.readings != expected.readings || unheld.written != expected.written);
}

} // namespace
