// The levels' conversions on the values the standards and the measurement makers publish,
// and the readings of references, units and numbers a user types.
#include "levels/DecimalReading.h"
#include "levels/LevelConversion.h"
#include "levels/WideText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

using namespace levels;

namespace {

using Direction = LevelDirection;

// x * 2^n within the normal range, and the neighbour of a positive normal x toward y; made
// from the bits, so that they serve either arithmetic.
Extended scaledBy(Extended x, int n)
{
    return x * flowkit::powerOfTwo(n);
}
Extended nextToward(Extended x, Extended y)
{
    flowkit::ExtendedBits b = flowkit::bitsOf(x);
    if (y > x) {
        if (++b.significand == 0) {
            b.significand = std::uint64_t{1} << 63;
            ++b.signAndExponent;
        }
    } else if (b.significand == std::uint64_t{1} << 63) {
        b.significand = ~std::uint64_t{0};
        --b.signAndExponent;
    } else {
        --b.significand;
    }
    return flowkit::extendedFromBits(b.significand, b.signAndExponent);
}

struct Worked
{
    Direction direction;
    const char* reference;
    const char* other;     // the unit, or the reference written (levels to levels)
    const char* amplitude; // of the values
    const char* frequency; // empty: none
    const char* input;
    const char* published; // the value as published
    int decimals;          // its decimals; -1: the 15-digit text itself
};

const Worked worked[] = {
    // Velocity levels re 5e-8 m/s, as the hygiene norms tabulate them.
    {Direction::levelsToValues, "din-v", "m/s", "rms", "", "120", "0.05", -1},
    {Direction::levelsToValues, "din-v", "m/s", "rms", "", "100", "0.005", -1},
    {Direction::levelsToValues, "50nm/s", "mm/s", "rms", "", "92", "2.0", 1},
    // 9.81 m/s2 peak at 100 Hz: an RMS velocity level of 106.9 dB re 5e-8 m/s.
    {Direction::valuesToLevels, "din-v", "m/s2", "peak", "100", "9.81", "106.9", 1},
    // ISO 1683:2015: velocity re 1 nm/s, acceleration re 1 um/s2, displacement re 1 pm.
    {Direction::levelsToValues, "1e-9", "mm/s", "rms", "", "100", "0.1", -1},
    {Direction::levelsToValues, "1um/s2", "mm/s", "rms", "100", "140", "15.9154943091895", -1},
    {Direction::valuesToLevels, "iso-a", "m/s2", "rms", "", "1", "120", -1},
    {Direction::valuesToLevels, "iso-a", "g", "rms", "", "1", "139.8", 1},
    {Direction::valuesToLevels, "iso-d", "um", "rms", "", "1", "120", -1},
    {Direction::valuesToLevels, "iso-d", "mil", "rms", "", "1", "148.1", 1},
    {Direction::levelsToValues, "iso-v", "um", "rms", "100", "120", "1.59154943091895", -1},
    // JIS C 1510 and ANSI S1.8: acceleration re 1e-5 m/s2, velocity re 1e-8 m/s.
    {Direction::valuesToLevels, "jis-a", "m/s2", "rms", "", "0.01", "60", -1},
    {Direction::valuesToLevels, "ansi-v", "mm/s", "rms", "", "1", "100", -1},
    {Direction::valuesToLevels, "old-a", "m/s2", "rms", "", "0.3", "60", -1},
    // VdB re 1 uin/s: 1 in/s is 120 VdB.
    {Direction::valuesToLevels, "vdb", "in/s", "rms", "", "1", "120", -1},
    // Peak and peak-to-peak of a sinusoid of 1 mm/s RMS.
    {Direction::levelsToValues, "iso-v", "mm/s", "peak", "", "120", "1.4142135623731", -1},
    {Direction::levelsToValues, "iso-v", "mm/s", "pp", "", "120", "2.82842712474619", -1},
    {Direction::valuesToLevels, "iso-v", "mm/s", "pp", "", "2.82842712474619", "120.000000", 6},
    // One reference to another.
    {Direction::levelsToLevels, "iso-v", "din-v", "", "", "100", "66.02", 2},
    {Direction::levelsToLevels, "vdb", "iso-v", "", "", "0", "28.1", 1},
    {Direction::levelsToLevels, "iso-v", "iso-a", "", "100", "100", "95.96", 2},
    {Direction::levelsToLevels, "ansi-v", "iso-v", "", "", "73.25", "93.25", -1},
};

std::string converted(const Worked& w)
{
    LevelSetup setup;
    std::string error;
    setup.direction = w.direction;
    EXPECT_TRUE(readReference(w.reference, '.', setup.reference, error)) << error;
    if (w.direction == Direction::levelsToLevels) {
        EXPECT_TRUE(readReference(w.other, '.', setup.toReference, error)) << error;
    } else {
        setup.unit = findUnit(w.other);
        EXPECT_NE(setup.unit, nullptr);
        EXPECT_TRUE(readAmplitude(w.amplitude, setup.amplitude));
    }
    setup.fixedFrequency = *w.frequency != '\0';
    if (setup.fixedFrequency) {
        EXPECT_EQ(readWholeDecimal(w.frequency, '.', setup.frequency), NumberStatus::ok);
    }
    EXPECT_EQ(setupError(setup), "");
    WideReal input;
    EXPECT_EQ(readWholeDecimal(w.input, '.', input), NumberStatus::ok);
    const LevelResult result = LevelConversion(setup).convert(input, {});
    EXPECT_EQ(result.kind, LevelResult::ok);
    char text[maxWideTextLength];
    return std::string(text, wideRealToText(result.value, text));
}

TEST(Levels, WorkedValuesConvertAsPublished)
{
    for (const Worked& w : worked) {
        SCOPED_TRACE(std::string(w.input) + " re " + w.reference + " to " + w.other);
        const std::string text = converted(w);
        if (w.decimals < 0) {
            EXPECT_EQ(text, w.published);
            continue;
        }
        char rounded[64];
        std::snprintf(rounded, sizeof rounded, "%.*f", w.decimals, std::stod(text));
        EXPECT_STREQ(rounded, w.published) << text;
    }
}

TEST(Levels, ReferencesAndUnitsAsTyped)
{
    struct Case
    {
        const char* text;
        Quantity quantity;
        const char* size; // in SI
    };
    const Case cases[] = {
        {"1e-9", Quantity::velocity, "1e-9"},
        {"1e-9m/s", Quantity::velocity, "1e-9"},
        {"50nm/s", Quantity::velocity, "5e-8"},
        {"DIN-V", Quantity::velocity, "5e-8"},
        {"VdB", Quantity::velocity, "2.54e-8"},
        {"1um/s2", Quantity::acceleration, "1e-6"},
        {"1 \xC2\xB5m/s\xC2\xB2", Quantity::acceleration, "1e-6"}, // µm/s²
        {"1 \xCE\xBCm/s^2", Quantity::acceleration, "1e-6"},       // Greek mu
        {"1g", Quantity::acceleration, "9.80665"},
        {"2 mil", Quantity::displacement, "5.08e-5"},
        {"1pm", Quantity::displacement, "1e-12"},
    };
    for (const Case& c : cases) {
        Reference reference;
        std::string error;
        ASSERT_TRUE(readReference(c.text, '.', reference, error)) << c.text << ": " << error;
        WideReal expected;
        ASSERT_EQ(readWholeDecimal(c.size, '.', expected), NumberStatus::ok);
        EXPECT_EQ(reference.quantity, c.quantity) << c.text;
        EXPECT_EQ(reference.size.hi, expected.hi) << c.text;
        EXPECT_FALSE(reference.toolFormula);
    }
    Reference tool;
    std::string error;
    ASSERT_TRUE(readReference("tool", '.', tool, error));
    EXPECT_TRUE(tool.toolFormula);
}

TEST(Levels, ReferencesThatAreNone)
{
    struct Case
    {
        const char* text;
        const char* errorPart;
    };
    const Case cases[] = {
        {"isov", "names: tool din-v iso-v"},
        {"", "names:"},
        {"0", "greater than 0"},
        {"-1e-9", "greater than 0"},
        {"1e-9 furlong/s", "units: velocity: m/s mm/s"},
        {"1e999", "beyond the range"},
    };
    for (const Case& c : cases) {
        Reference reference;
        std::string error;
        EXPECT_FALSE(readReference(c.text, '.', reference, error)) << c.text;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.text << ": " << error;
    }
}

TEST(Levels, DecimalNumbers)
{
    struct Case
    {
        const char* text;
        char point;
        NumberStatus status;
        const char* written; // the value written with 15 digits
    };
    const Case cases[] = {
        {"9.81", '.', NumberStatus::ok, "9.81"},
        {"0,016", ',', NumberStatus::ok, "0.016"},
        {"-7.25", '.', NumberStatus::ok, "-7.25"},
        {"+.5", '.', NumberStatus::ok, "0.5"},
        {"5.", '.', NumberStatus::ok, "5"},
        {"2.54E-8", '.', NumberStatus::ok, "0.0000000254"},
        {"0.1000000000000000000000000000000000000001", '.', NumberStatus::ok, "0.1"},
        {"1e-401", '.', NumberStatus::ok, "0"},
        {"1.7976931348623157e308", '.', NumberStatus::ok, nullptr},
        {"1.8e308", '.', NumberStatus::beyondRange, nullptr},
        {"1e99999999999", '.', NumberStatus::beyondRange, nullptr},
        {"0,016", '.', NumberStatus::notNumber, nullptr},
        {"1.5.2", '.', NumberStatus::notNumber, nullptr},
        {".", '.', NumberStatus::notNumber, nullptr},
        {"e5", '.', NumberStatus::notNumber, nullptr},
        {"1e", '.', NumberStatus::notNumber, nullptr},
        {"inf", '.', NumberStatus::notNumber, nullptr},
        {"", '.', NumberStatus::notNumber, nullptr},
    };
    for (const Case& c : cases) {
        WideReal x;
        EXPECT_EQ(readWholeDecimal(c.text, c.point, x), c.status) << c.text;
        if (c.written != nullptr) {
            char text[maxWideTextLength];
            EXPECT_EQ(std::string(text, wideRealToText(x, text)), c.written) << c.text;
        }
    }
}

TEST(Levels, FifteenDigitsRoundToEven)
{
    // Exact ties between two 15-digit texts, and the carry into a new decade.
    const char* const cases[][2] = {
        {"1.000000000000005", "1"},
        {"1.000000000000015", "1.00000000000002"},
        {"9999999999999995", "10000000000000000"},
        {"0.9999999999999999", "1"},
        {"123456789012345.5", "123456789012346"},
    };
    for (const auto& c : cases) {
        WideReal x;
        ASSERT_EQ(readWholeDecimal(c[0], '.', x), NumberStatus::ok);
        char text[maxWideTextLength];
        EXPECT_EQ(std::string(text, wideRealToText(x, text)), c[1]) << c[0];
    }
}

// The digits taken from integer products are those of the scaling in wide reals: random
// values over the range where the products decide and beyond it, exact ties between two
// 15-digit texts and values a few units or a hair's breadth beside them, and values next
// to powers of ten.
TEST(Levels, DigitsFromIntegerProductsAreThoseOfTheWideScaling)
{
    const auto same = [](WideReal x) {
        char fast[maxWideTextLength];
        char wide[maxWideTextLength];
        const std::string a(fast, wideRealToText(x, fast));
        const std::string b(wide, wideRealToTextByWideScaling(x, wide));
        return a == b ? testing::AssertionSuccess()
                      : testing::AssertionFailure() << std::hexfloat << x.hi << " + " << x.lo
                                                    << ": " << a << " against " << b;
    };
    std::mt19937_64 random(25);
    // A wide real of the significand m (from 2^63) at 2^exponent, and a low part of
    // `low` units at 2^(exponent - 64 - gap), below half a unit of the high part.
    const auto wide = [](std::uint64_t m, int exponent, std::int64_t low, int gap) {
        const Extended hi = scaledBy(static_cast<Extended>(m), exponent);
        return WideReal{hi, scaledBy(static_cast<Extended>(low), exponent - 64 - gap)};
    };
    for (int i = 0; i < 300000; ++i) {
        const std::uint64_t m = random() | std::uint64_t{1} << 63;
        const int exponent = static_cast<int>(random() % 120) - 120; // 2^-57 to 2^63
        const auto low = static_cast<std::int64_t>(random() >> (random() % 64));
        WideReal x = wide(m, exponent, random() % 2 ? low : -low, 1 + int(random() % 8));
        if (i % 5 == 0)
            x.lo = 0.0_x;
        if (i % 7 == 0)
            x = -x;
        ASSERT_TRUE(same(x));
    }
    // Ties: x * 10^n = o * 5^n / 2 for an odd o, with x = o / 2^(n + 1) exactly; and the
    // values one unit of either part away.
    std::uint64_t five = 1;
    for (int n = 0; n <= 27; ++n, five *= 5) {
        const std::uint64_t from = 200000000000000u / five + 1;
        const std::uint64_t to = 2000000000000000u / five;
        for (int i = 0; i < 2000 && to > from; ++i) {
            const std::uint64_t o = (from + random() % (to - from)) | 1;
            const Extended hi = scaledBy(static_cast<Extended>(o), -(n + 1));
            ASSERT_TRUE(same({hi, 0.0_x})) << n;
            for (const Extended beside : {nextToward(hi, 0.0_x), nextToward(hi, 1e20_x)})
                ASSERT_TRUE(same({beside, 0.0_x}));
            const Extended unit = nextToward(hi, 1e20_x) - hi;
            for (const Extended low :
                 {unit / 4096, -unit / 4096, unit * 0x1p-60_x, -unit * 0x1p-60_x})
                ASSERT_TRUE(same({hi, low}));
        }
    }
    // A hair's breadth (2^-40) to either side of a tie t = i + 1/2: the high part t / 10^n
    // lies up to half its unit from it, on either side; only the low part tells which
    // side of the tie the value is on.
    Extended power = 1.0_x;
    for (int n = 0; n <= 27; ++n, power *= 10.0_x) {
        for (int i = 0; i < 2000; ++i) {
            const Extended tie =
                static_cast<Extended>(100000000000000u + random() % 900000000000000u) + 0.5_x;
            const Extended hi = tie / power;
            const WideReal product = WideReal{hi, 0.0_x} * power;
            const Extended rest = (tie - product.hi) - product.lo;
            for (const Extended side : {0x1p-40_x, -0x1p-40_x})
                ASSERT_TRUE(same(fastTwoSum(hi, (rest + side) / power))) << n;
        }
    }
    // Beside the powers of ten, where the decimal exponent changes.
    for (int k = -16; k <= 16; ++k) {
        Extended p = 1.0_x;
        for (int i = 0; i < (k < 0 ? -k : k); ++i)
            p *= 10; // exact up to 10^16
        if (k < 0)
            p = 1.0_x / p;
        Extended below = p;
        Extended above = p;
        for (int i = 0; i < 64; ++i) {
            below = nextToward(below, 0.0_x);
            above = nextToward(above, 1e30_x);
            for (const Extended v : {below, above})
                for (const Extended low : {0.0_x, v * 0x1p-66_x, -v * 0x1p-66_x})
                    ASSERT_TRUE(same({v, low})) << k;
        }
    }
}

TEST(Levels, ResultsBeyondRangeAndFrequenciesThatAreNone)
{
    LevelSetup setup;
    std::string error;
    ASSERT_TRUE(readReference("iso-v", '.', setup.reference, error));
    const LevelConversion conversion(setup);
    EXPECT_EQ(conversion.convert({6500.0_x, 0.0_x}, {}).kind, LevelResult::overflow);
    EXPECT_EQ(conversion.convert({-6200.0_x, 0.0_x}, {}).kind, LevelResult::underflow);
    EXPECT_EQ(conversion.convert({1e300_x, 0.0_x}, {}).kind, LevelResult::overflow);
    // Levels so low that their value is below the range even of the extended reals, with
    // this reference and with a large one, where a value computed as 0 would read as an
    // exact 0.
    LevelSetup large = setup;
    ASSERT_TRUE(readReference("1e300", '.', large.reference, error));
    for (const LevelSetup& s : {setup, large})
        for (const Extended level : {-1e5_x, -97000.0_x, -1e300_x})
            EXPECT_EQ(LevelConversion(s).convert({level, 0.0_x}, {}).kind, LevelResult::underflow)
                << level;
    // A small factor: accelerations as displacements at a high frequency.
    LevelSetup small;
    ASSERT_TRUE(readReference("iso-a", '.', small.reference, error));
    small.unit = findUnit("mm");
    small.fixedFrequency = true;
    small.frequency = {1e300_x, 0.0_x};
    EXPECT_EQ(LevelConversion(small).convert({-90000.0_x, 0.0_x}, {}).kind, LevelResult::underflow);
    // A level so near 0 that it is below the range too (levels to levels, one reference).
    LevelSetup same = setup;
    same.direction = LevelDirection::levelsToLevels;
    same.toReference = setup.reference;
    EXPECT_EQ(LevelConversion(same).convert({1e-333_x, 0.0_x}, {}).kind, LevelResult::underflow);
    EXPECT_EQ(LevelConversion(same).convert({0.0_x, 0.0_x}, {}).kind, LevelResult::ok);
    char text[maxWideTextLength];
    EXPECT_EQ(std::string(text, wideRealToText({1e-4000_x, 0.0_x}, text)), "0");
    EXPECT_EQ(std::string(text, wideRealToText({-1e4000_x, 0.0_x}, text)), "-inf");

    setup.unit = findUnit("m/s2");
    const LevelConversion perLine(setup);
    EXPECT_TRUE(perLine.frequencyPerLine());
    EXPECT_EQ(perLine.convert({100.0_x, 0.0_x}, {0.0_x, 0.0_x}).kind,
              LevelResult::frequencyNotPositive);
    setup.fixedFrequency = true;
    setup.frequency = {-5.0_x, 0.0_x};
    EXPECT_NE(setupError(setup).find("greater than 0"), std::string::npos);
    setup.unit = findUnit("mm/s");
    setup.frequency = {100.0_x, 0.0_x};
    EXPECT_NE(setupError(setup).find("velocity to velocity"), std::string::npos);

    setup.direction = LevelDirection::valuesToLevels;
    setup.fixedFrequency = false;
    EXPECT_EQ(LevelConversion(setup).convert({0.0_x, 0.0_x}, {}).kind, LevelResult::notPositive);
    EXPECT_EQ(LevelConversion(setup).convert({-1.0_x, 0.0_x}, {}).kind, LevelResult::notPositive);
}

} // namespace
