// The levels' conversions against MPFR at 256 bits, on random decimal inputs over the whole
// range of each conversion: the 15 digits printed must be those of the exact result of the
// decimal inputs, correctly rounded, in nearly every case, and never more than one unit
// in the 15th digit away. The rate of each conversion is printed.
#include "levels/DecimalReading.h"
#include "levels/LevelConversion.h"
#include "levels/WideText.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

using namespace levels;

namespace {

constexpr mpfr_prec_t bits = 256;

// An MPFR number that frees itself.
struct Big
{
    mpfr_t x;
    Big() { mpfr_init2(x, bits); }
    explicit Big(const std::string& decimal) : Big()
    {
        mpfr_set_str(x, decimal.c_str(), 10, MPFR_RNDN);
    }
    ~Big() { mpfr_clear(x); }
    Big(const Big&) = delete;
    Big& operator=(const Big&) = delete;
};

// How far `printed` (a 15-digit text) lies from the exact value `exact` rounded to 15
// digits, in units of its 15th digit: 0 when it is the correctly rounded text.
long unitsOff(const std::string& printed, const Big& exact)
{
    if (mpfr_zero_p(exact.x))
        return printed == "0" ? 0 : 1000;
    Big magnitude, scale, scaled, rounded, ours;
    mpfr_abs(magnitude.x, exact.x, MPFR_RNDN);
    mpfr_log10(scale.x, magnitude.x, MPFR_RNDN);
    long e = mpfr_get_si(scale.x, MPFR_RNDD);
    for (int tries = 0; tries < 3; ++tries) {
        mpfr_ui_pow_ui(scale.x, 10, static_cast<unsigned long>(std::labs(14 - e)), MPFR_RNDN);
        if (14 - e >= 0)
            mpfr_mul(scaled.x, exact.x, scale.x, MPFR_RNDN);
        else
            mpfr_div(scaled.x, exact.x, scale.x, MPFR_RNDN);
        mpfr_abs(magnitude.x, scaled.x, MPFR_RNDN);
        if (mpfr_cmp_d(magnitude.x, 1e15) >= 0)
            ++e;
        else if (mpfr_cmp_d(magnitude.x, 1e14) < 0)
            --e;
        else
            break;
    }
    mpfr_rint(rounded.x, scaled.x, MPFR_RNDN);
    // The printed text scaled the same way.
    mpfr_set_str(ours.x, printed.c_str(), 10, MPFR_RNDN);
    if (14 - e >= 0)
        mpfr_mul(ours.x, ours.x, scale.x, MPFR_RNDN);
    else
        mpfr_div(ours.x, ours.x, scale.x, MPFR_RNDN);
    mpfr_sub(ours.x, ours.x, rounded.x, MPFR_RNDN);
    return std::lround(std::fabs(mpfr_get_d(ours.x, MPFR_RNDN)));
}

// A random decimal: `whole` digits before the point at most, up to `decimals` after it.
std::string decimal(std::mt19937_64& random, double low, double high, int decimals)
{
    std::uniform_real_distribution<double> value(low, high);
    std::uniform_int_distribution<int> places(0, decimals);
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", places(random), value(random));
    return text;
}

// A random positive decimal with 1 to 15 significant digits and an exponent in
// [low, high].
std::string scientific(std::mt19937_64& random, int low, int high)
{
    std::uniform_int_distribution<int> digits(1, 15);
    std::uniform_int_distribution<int> exponent(low, high);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    char text[64];
    std::snprintf(text, sizeof text, "%.*fe%d", digits(random) - 1, mantissa(random),
                  exponent(random));
    return text;
}

struct Tally
{
    const char* name;
    long total = 0;
    long correct = 0;
    long worst = 0;

    void add(const std::string& printed, const Big& exact, const std::string& what)
    {
        const long off = unitsOff(printed, exact);
        ++total;
        correct += off == 0;
        worst = std::max(worst, off);
        EXPECT_LE(off, 1) << what << ": printed " << printed;
        if (off == 1 && std::getenv("VIBROCONV_SHOW_OFF"))
            std::printf("one unit off: %s: printed %s\n", what.c_str(), printed.c_str());
    }
    ~Tally()
    {
        std::printf("%s: %ld of %ld correctly rounded (%.4f %%), at most %ld unit off\n", name,
                    correct, total,
                    100.0 * static_cast<double>(correct) / static_cast<double>(total), worst);
        EXPECT_GE(static_cast<double>(correct), 0.999 * static_cast<double>(total)) << name;
    }
};

// The references and units the cases choose from, with their exact sizes in SI units as
// decimals and their derivative order (0 displacement, 1 velocity, 2 acceleration).
struct Size
{
    const char* text;
    const char* si;
    int order;
};

const Size references[] = {
    {"din-v", "5e-8", 1},       {"iso-v", "1e-9", 1},     {"ansi-v", "1e-8", 1},
    {"vdb", "2.54e-8", 1},      {"iso-a", "1e-6", 2},     {"jis-a", "1e-5", 2},
    {"old-a", "3e-4", 2},       {"iso-d", "1e-12", 0},    {"3.7e-7 m/s", "3.7e-7", 1},
    {"2.5 um/s2", "2.5e-6", 2}, {"7e-11 mm", "7e-14", 0}, {"1.5g", "14.709975", 2},
};
const Size units[] = {
    {"m/s", "1", 1},   {"mm/s", "1e-3", 1},  {"um/s", "1e-6", 1},   {"in/s", "0.0254", 1},
    {"m/s2", "1", 2},  {"mm/s2", "1e-3", 2}, {"g", "9.80665", 2},   {"m", "1", 0},
    {"mm", "1e-3", 0}, {"um", "1e-6", 0},    {"mil", "25.4e-6", 0},
};

// One random conversion: its setup, and the exact factor of every line's result or ratio
// without the frequency, with the power k of w = 2 pi f it needs.
struct Case
{
    LevelSetup setup;
    std::string frequency;
    std::string what;
    int k = 0;
};

template <typename T, std::size_t n> const T& pick(std::mt19937_64& random, const T (&table)[n])
{
    return table[std::uniform_int_distribution<std::size_t>(0, n - 1)(random)];
}

// The exact factor of the case, and the case itself.
Case randomCase(std::mt19937_64& random, LevelDirection direction, Big& factor)
{
    Case c;
    std::string error;
    c.setup.direction = direction;
    const Size& reference = pick(random, references);
    EXPECT_TRUE(readReference(reference.text, '.', c.setup.reference, error)) << error;
    c.what = std::string("re ") + reference.text;
    const Big x0(reference.si);
    if (direction == LevelDirection::levelsToLevels) {
        const Size& to = pick(random, references);
        EXPECT_TRUE(readReference(to.text, '.', c.setup.toReference, error)) << error;
        c.what += std::string(" to re ") + to.text;
        const Big x02(to.si);
        mpfr_div(factor.x, x0.x, x02.x, MPFR_RNDN); // L2 = L1 + 20 lg(x01 w^k / x02)
        c.k = to.order - reference.order;
    } else {
        const Size& unit = pick(random, units);
        c.setup.unit = findUnit(unit.text);
        c.setup.amplitude = static_cast<Amplitude>(random() % 3);
        c.what += std::string(" in ") + unit.text + " " + amplitudeName(c.setup.amplitude);
        Big amplitude, size(unit.si);
        mpfr_sqrt_ui(amplitude.x, 2, MPFR_RNDN);
        if (c.setup.amplitude == Amplitude::rms)
            mpfr_set_ui(amplitude.x, 1, MPFR_RNDN);
        else if (c.setup.amplitude == Amplitude::peakToPeak)
            mpfr_mul_ui(amplitude.x, amplitude.x, 2, MPFR_RNDN);
        if (direction == LevelDirection::levelsToValues) {
            // x = x0 10^(L/20) amplitude / unit w^k
            mpfr_mul(factor.x, x0.x, amplitude.x, MPFR_RNDN);
            mpfr_div(factor.x, factor.x, size.x, MPFR_RNDN);
            c.k = unit.order - reference.order;
        } else {
            // L = 20 lg(v unit / (amplitude x0) w^k)
            mpfr_div(factor.x, size.x, amplitude.x, MPFR_RNDN);
            mpfr_div(factor.x, factor.x, x0.x, MPFR_RNDN);
            c.k = reference.order - unit.order;
        }
    }
    // A frequency from 0.1 Hz to 100 kHz, for every line or on each line.
    c.frequency = scientific(random, -1, 4);
    c.setup.fixedFrequency = c.k != 0 && random() % 2 == 0;
    if (c.setup.fixedFrequency)
        (void)readWholeDecimal(c.frequency, '.', c.setup.frequency);
    if (c.k != 0) {
        c.what += " at " + c.frequency + " Hz";
        Big w, f(c.frequency);
        mpfr_const_pi(w.x, MPFR_RNDN);
        mpfr_mul_ui(w.x, w.x, 2, MPFR_RNDN);
        mpfr_mul(w.x, w.x, f.x, MPFR_RNDN);
        mpfr_pow_si(w.x, w.x, c.k, MPFR_RNDN);
        mpfr_mul(factor.x, factor.x, w.x, MPFR_RNDN);
    }
    return c;
}

// The text of `input` converted as `c` converts it.
std::string converted(const Case& c, const std::string& input)
{
    const LevelConversion conversion(c.setup);
    WideReal x, f;
    EXPECT_EQ(readWholeDecimal(input, '.', x), NumberStatus::ok);
    (void)readWholeDecimal(c.frequency, '.', f);
    const LevelResult result = conversion.convert(x, f);
    if (result.kind != LevelResult::ok)
        return "(no result)";
    char text[maxWideTextLength];
    return std::string(text, wideRealToText(result.value, text));
}

constexpr int casesPerConversion = 40000;

} // namespace

TEST(MpfrAgreement, LevelsToValues)
{
    std::mt19937_64 random(1);
    Tally tally{"levels to values"};
    for (int i = 0; i < casesPerConversion; ++i) {
        Big factor, exact, exponent;
        const Case c = randomCase(random, LevelDirection::levelsToValues, factor);
        // Levels whose value stays within the range of 64-bit reals, with up to 6 decimals.
        const double lg = std::log10(mpfr_get_d(factor.x, MPFR_RNDN));
        const std::string level = decimal(random, 20 * (-306 - lg), 20 * (307 - lg), 6);
        const Big l(level);
        mpfr_div_ui(exponent.x, l.x, 20, MPFR_RNDN);
        mpfr_exp10(exact.x, exponent.x, MPFR_RNDN);
        mpfr_mul(exact.x, exact.x, factor.x, MPFR_RNDN);
        tally.add(converted(c, level), exact, level + " dB " + c.what);
    }
}

TEST(MpfrAgreement, ValuesToLevels)
{
    std::mt19937_64 random(2);
    Tally tally{"values to levels"};
    for (int i = 0; i < casesPerConversion; ++i) {
        Big factor, exact;
        const Case c = randomCase(random, LevelDirection::valuesToLevels, factor);
        const std::string value = scientific(random, -300, 300);
        const Big v(value);
        mpfr_mul(exact.x, v.x, factor.x, MPFR_RNDN);
        mpfr_log10(exact.x, exact.x, MPFR_RNDN);
        mpfr_mul_ui(exact.x, exact.x, 20, MPFR_RNDN);
        tally.add(converted(c, value), exact, value + " " + c.what);
    }
}

TEST(MpfrAgreement, LevelsToLevels)
{
    std::mt19937_64 random(3);
    Tally tally{"levels to levels"};
    for (int i = 0; i < casesPerConversion; ++i) {
        Big factor, exact;
        const Case c = randomCase(random, LevelDirection::levelsToLevels, factor);
        const std::string level = decimal(random, -6000, 6000, 6);
        const Big l(level);
        mpfr_log10(exact.x, factor.x, MPFR_RNDN);
        mpfr_mul_ui(exact.x, exact.x, 20, MPFR_RNDN);
        mpfr_add(exact.x, exact.x, l.x, MPFR_RNDN);
        tally.add(converted(c, level), exact, level + " dB " + c.what);
    }
}

// Decimal texts read into wide reals, written again with 15 digits: the text of the
// decimal itself, rounded, whatever its length and exponent.
TEST(MpfrAgreement, DecimalsReadAndWritten)
{
    std::mt19937_64 random(4);
    Tally tally{"decimals read and written"};
    for (int i = 0; i < casesPerConversion; ++i) {
        std::string text = scientific(random, -306, 307);
        if (random() % 2 == 0 && text.find('.') != std::string::npos) // up to 40 digits
            text.insert(text.find('e'), std::to_string(random()).substr(0, random() % 26));
        const Big exact(text);
        WideReal x;
        ASSERT_EQ(readWholeDecimal(text, '.', x), NumberStatus::ok) << text;
        char out[maxWideTextLength];
        tally.add(std::string(out, wideRealToText(x, out)), exact, text);
    }
}
