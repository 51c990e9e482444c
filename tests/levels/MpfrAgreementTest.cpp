// The levels' conversions, and the values, weightings and totals computed from them, against
// MPFR at 256 bits, on random decimal inputs over the whole range of each conversion: the 15 digits
// printed must be those of the exact result of the decimal inputs, correctly rounded, in nearly
// every case, and never more than one unit in the 15th digit away. The rate of each conversion is
// printed.
#include "levels/DecimalReading.h"
#include "levels/EnergyTotal.h"
#include "levels/Exposure.h"
#include "levels/LevelConversion.h"
#include "levels/LevelMath.h"
#include "levels/Weighting.h"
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

namespace {

// Units of every quantity, the newer ones among them, with their exact sizes.
const Size allUnits[] = {
    {"m/s", "1", 1},        {"mm/s", "1e-3", 1},    {"in/s", "0.0254", 1}, {"cm/s", "1e-2", 1},
    {"ft/s", "0.3048", 1},  {"m/s2", "1", 2},       {"g", "9.80665", 2},   {"Gal", "1e-2", 2},
    {"ft/s2", "0.3048", 2}, {"in/s2", "0.0254", 2}, {"um", "1e-6", 0},     {"mil", "25.4e-6", 0},
    {"cm", "1e-2", 0},      {"in", "0.0254", 0},    {"uin", "25.4e-9", 0},
};

void amplitudeOf(Amplitude amplitude, Big& factor)
{
    mpfr_sqrt_ui(factor.x, 2, MPFR_RNDN);
    if (amplitude == Amplitude::rms)
        mpfr_set_ui(factor.x, 1, MPFR_RNDN);
    else if (amplitude == Amplitude::peakToPeak)
        mpfr_mul_ui(factor.x, factor.x, 2, MPFR_RNDN);
}

// A complex number of two MPFR numbers, for the weightings written as the standard
// writes them: products and quotients of polynomials in s = j 2 pi f.
struct Complex
{
    Big re, im;
};

void multiply(Complex& z, const Complex& w)
{
    Big a, b, c;
    mpfr_mul(a.x, z.re.x, w.re.x, MPFR_RNDN);
    mpfr_mul(b.x, z.im.x, w.im.x, MPFR_RNDN);
    mpfr_mul(c.x, z.re.x, w.im.x, MPFR_RNDN);
    mpfr_fma(z.im.x, z.im.x, w.re.x, c.x, MPFR_RNDN);
    mpfr_sub(z.re.x, a.x, b.x, MPFR_RNDN);
}

void divide(Complex& z, const Complex& w)
{
    Big norm, t;
    Complex conjugate;
    mpfr_set(conjugate.re.x, w.re.x, MPFR_RNDN);
    mpfr_neg(conjugate.im.x, w.im.x, MPFR_RNDN);
    mpfr_sqr(norm.x, w.re.x, MPFR_RNDN);
    mpfr_sqr(t.x, w.im.x, MPFR_RNDN);
    mpfr_add(norm.x, norm.x, t.x, MPFR_RNDN);
    multiply(z, conjugate);
    mpfr_div(z.re.x, z.re.x, norm.x, MPFR_RNDN);
    mpfr_div(z.im.x, z.im.x, norm.x, MPFR_RNDN);
}

// a + b s + c s² at s = j omega: (a - c omega²) + j b omega.
void quadratic(Complex& z, const Big& a, const Big& b, const Big& c, const Big& omega)
{
    Big t;
    mpfr_sqr(t.x, omega.x, MPFR_RNDN);
    mpfr_mul(t.x, t.x, c.x, MPFR_RNDN);
    mpfr_sub(z.re.x, a.x, t.x, MPFR_RNDN);
    mpfr_mul(z.im.x, b.x, omega.x, MPFR_RNDN);
}

// ISO 8041-1 Table 3, retyped: corner frequencies in Hz as MPFR sets them ("" for none;
// "e:x" for 10^x Hz, "w:x" for x / 2 pi Hz, "t:x" for 1 / (x 2 pi) Hz), Q and K.
struct Table3
{
    const char* name;
    const char *f1, *f2, *f3, *f4, *q4, *f5, *q5, *f6, *q6, *k;
};
const Table3 table3[] = {
    {"Wb", "0.4", "100", "16", "16", "0.55", "2.5", "0.9", "4", "0.95", "1.024"},
    {"Wc", "0.4", "100", "8", "8", "0.63", "", "", "", "", "1"},
    {"Wd", "0.4", "100", "2", "2", "0.63", "", "", "", "", "1"},
    {"We", "0.4", "100", "1", "1", "0.63", "", "", "", "", "1"},
    {"Wf", "0.08", "0.63", "", "0.25", "0.86", "0.0625", "0.80", "0.10", "0.80", "1"},
    {"Wh", "e:0.8", "e:3.1", "w:100", "w:100", "0.64", "", "", "", "", "1"},
    {"Wj", "0.4", "100", "", "", "", "3.75", "0.91", "5.32", "0.91", "1"},
    {"Wk", "0.4", "100", "12.5", "12.5", "0.63", "2.37", "0.91", "3.35", "0.91", "1"},
    {"Wm", "e:-0.1", "100", "t:0.028", "t:0.028", "0.5", "", "", "", "", "1"},
};

// The angular frequency 2 pi f of a corner.
void corner(const char* text, Big& omega)
{
    const std::string t = text;
    Big twoPi, x;
    mpfr_const_pi(twoPi.x, MPFR_RNDN);
    mpfr_mul_ui(twoPi.x, twoPi.x, 2, MPFR_RNDN);
    if (t.starts_with("e:")) {
        mpfr_set_str(x.x, t.c_str() + 2, 10, MPFR_RNDN);
        mpfr_exp10(x.x, x.x, MPFR_RNDN);
        mpfr_mul(omega.x, x.x, twoPi.x, MPFR_RNDN);
    } else if (t.starts_with("w:")) {
        mpfr_set_str(omega.x, t.c_str() + 2, 10, MPFR_RNDN);
    } else if (t.starts_with("t:")) {
        mpfr_set_str(x.x, t.c_str() + 2, 10, MPFR_RNDN);
        mpfr_ui_div(omega.x, 1, x.x, MPFR_RNDN);
    } else {
        mpfr_set_str(x.x, text, 10, MPFR_RNDN);
        mpfr_mul(omega.x, x.x, twoPi.x, MPFR_RNDN);
    }
}

// |W(f)| from the four factors as complex numbers.
void weightingOf(const Table3& w, const std::string& frequency, Big& factor)
{
    Big omega, twoPi, one, zero, invQ, a, b, c, w1, w2;
    mpfr_const_pi(twoPi.x, MPFR_RNDN);
    mpfr_mul_ui(twoPi.x, twoPi.x, 2, MPFR_RNDN);
    mpfr_set_str(omega.x, frequency.c_str(), 10, MPFR_RNDN);
    mpfr_mul(omega.x, omega.x, twoPi.x, MPFR_RNDN);
    mpfr_set_ui(one.x, 1, MPFR_RNDN);
    mpfr_set_ui(zero.x, 0, MPFR_RNDN);
    Complex h, d;
    mpfr_set_ui(h.re.x, 1, MPFR_RNDN);
    mpfr_set_ui(h.im.x, 0, MPFR_RNDN);
    // High-pass s² / (s² + w1 s sqrt2 + w1²) and low-pass w2² / (s² + w2 s sqrt2 + w2²).
    corner(w.f1, w1);
    corner(w.f2, w2);
    mpfr_sqrt_ui(invQ.x, 2, MPFR_RNDN);
    quadratic(d, zero, zero, one, omega);
    multiply(h, d);
    mpfr_sqr(a.x, w1.x, MPFR_RNDN);
    mpfr_mul(b.x, w1.x, invQ.x, MPFR_RNDN);
    quadratic(d, a, b, one, omega);
    divide(h, d);
    mpfr_sqr(a.x, w2.x, MPFR_RNDN);
    quadratic(d, a, zero, zero, omega);
    multiply(h, d);
    mpfr_mul(b.x, w2.x, invQ.x, MPFR_RNDN);
    quadratic(d, a, b, one, omega);
    divide(h, d);
    if (*w.f4 != 0) { // (1 + s / w3) / (1 + s / (Q4 w4) + s² / w4²)
        Big w3, w4, q;
        if (*w.f3 != 0) {
            corner(w.f3, w3);
            mpfr_ui_div(b.x, 1, w3.x, MPFR_RNDN);
            quadratic(d, one, b, zero, omega);
            multiply(h, d);
        }
        corner(w.f4, w4);
        mpfr_set_str(q.x, w.q4, 10, MPFR_RNDN);
        mpfr_mul(b.x, q.x, w4.x, MPFR_RNDN);
        mpfr_ui_div(b.x, 1, b.x, MPFR_RNDN);
        mpfr_sqr(c.x, w4.x, MPFR_RNDN);
        mpfr_ui_div(c.x, 1, c.x, MPFR_RNDN);
        quadratic(d, one, b, c, omega);
        divide(h, d);
    }
    if (*w.f5 != 0) { // (1 + s/(Q5 w5) + s²/w5²) / (1 + s/(Q6 w6) + s²/w6²) (w5 / w6)²
        Big w5, w6, q;
        corner(w.f5, w5);
        corner(w.f6, w6);
        mpfr_set_str(q.x, w.q5, 10, MPFR_RNDN);
        mpfr_mul(b.x, q.x, w5.x, MPFR_RNDN);
        mpfr_ui_div(b.x, 1, b.x, MPFR_RNDN);
        mpfr_sqr(c.x, w5.x, MPFR_RNDN);
        mpfr_ui_div(c.x, 1, c.x, MPFR_RNDN);
        quadratic(d, one, b, c, omega);
        multiply(h, d);
        mpfr_set_str(q.x, w.q6, 10, MPFR_RNDN);
        mpfr_mul(b.x, q.x, w6.x, MPFR_RNDN);
        mpfr_ui_div(b.x, 1, b.x, MPFR_RNDN);
        mpfr_sqr(c.x, w6.x, MPFR_RNDN);
        mpfr_ui_div(c.x, 1, c.x, MPFR_RNDN);
        quadratic(d, one, b, c, omega);
        divide(h, d);
        mpfr_div(a.x, w5.x, w6.x, MPFR_RNDN);
        mpfr_sqr(a.x, a.x, MPFR_RNDN);
        mpfr_mul(h.re.x, h.re.x, a.x, MPFR_RNDN);
        mpfr_mul(h.im.x, h.im.x, a.x, MPFR_RNDN);
    }
    mpfr_hypot(factor.x, h.re.x, h.im.x, MPFR_RNDN);
    Big k(w.k);
    mpfr_mul(factor.x, factor.x, k.x, MPFR_RNDN);
}

std::string wideText(WideReal x)
{
    char text[maxWideTextLength];
    return std::string(text, wideRealToText(x, text));
}

} // namespace

// Values to values (--to-unit): any unit to any other, any amplitudes, at a frequency
// where the quantities differ.
TEST(MpfrAgreement, ValuesToValues)
{
    std::mt19937_64 random(5);
    Tally tally{"values to values"};
    for (int i = 0; i < casesPerConversion; ++i) {
        const Size& from = pick(random, allUnits);
        const Size& to = pick(random, allUnits);
        LevelSetup setup;
        setup.direction = LevelDirection::valuesToValues;
        setup.unit = findUnit(from.text);
        setup.toUnit = findUnit(to.text);
        setup.amplitude = static_cast<Amplitude>(random() % 3);
        setup.toAmplitude = static_cast<Amplitude>(random() % 3);
        const std::string frequency = scientific(random, -1, 4);
        const int k = to.order - from.order;
        setup.fixedFrequency = k != 0 && random() % 2 == 0;
        if (setup.fixedFrequency)
            (void)readWholeDecimal(frequency, '.', setup.frequency);
        const std::string value = scientific(random, -250, 250);
        Big exact(value), in(from.si), out(to.si), a, b;
        amplitudeOf(setup.amplitude, a);
        amplitudeOf(setup.toAmplitude, b);
        mpfr_mul(exact.x, exact.x, in.x, MPFR_RNDN);
        mpfr_div(exact.x, exact.x, a.x, MPFR_RNDN);
        mpfr_mul(exact.x, exact.x, b.x, MPFR_RNDN);
        mpfr_div(exact.x, exact.x, out.x, MPFR_RNDN);
        if (k != 0) {
            Big w, f(frequency);
            mpfr_const_pi(w.x, MPFR_RNDN);
            mpfr_mul_ui(w.x, w.x, 2, MPFR_RNDN);
            mpfr_mul(w.x, w.x, f.x, MPFR_RNDN);
            mpfr_pow_si(w.x, w.x, k, MPFR_RNDN);
            mpfr_mul(exact.x, exact.x, w.x, MPFR_RNDN);
        }
        WideReal x, f;
        (void)readWholeDecimal(value, '.', x);
        (void)readWholeDecimal(frequency, '.', f);
        const LevelResult result = LevelConversion(setup).convert(x, f);
        tally.add(result.kind == LevelResult::ok ? wideText(result.value) : "(no result)", exact,
                  value + " " + from.text + " in " + to.text + " at " + frequency + " Hz");
    }
}

// Accelerations weighted by each of the nine, from 0.01 Hz to 10 kHz, against the factors
// evaluated as complex numbers.
TEST(MpfrAgreement, Weightings)
{
    std::mt19937_64 random(6);
    Tally tally{"weighted values"};
    for (int i = 0; i < casesPerConversion; ++i) {
        const Table3& w = pick(random, table3);
        LevelSetup setup;
        setup.direction = LevelDirection::valuesToValues;
        setup.unit = setup.toUnit = findUnit("m/s2");
        setup.weighting = findWeighting(w.name);
        const std::string frequency = scientific(random, -2, 3);
        const std::string value = scientific(random, -100, 100);
        WideReal x, f;
        (void)readWholeDecimal(value, '.', x);
        (void)readWholeDecimal(frequency, '.', f);
        Big exact(value), factor;
        weightingOf(w, frequency, factor);
        mpfr_mul(exact.x, exact.x, factor.x, MPFR_RNDN);
        const LevelResult result = LevelConversion(setup).convert(x, f);
        tally.add(result.kind == LevelResult::ok ? wideText(result.value) : "(no result)", exact,
                  value + " m/s2 " + w.name + " at " + frequency + " Hz");
    }
}

// The totals as the command line forms them, from each line's energy (LevelConversion's):
// 10 lg of the sum, mean or duration-weighted mean of W(f)² 10^(L/10) for levels weighted
// at their band's frequency; the square root of those of v² for values; A(8); the total VDV.
TEST(MpfrAgreement, Totals)
{
    std::mt19937_64 random(7);
    Tally levelsTally{"weighted sums, means and Leq of levels"};
    Tally valuesTally{"RMS sums, means and Leq of values"};
    Tally exposureTally{"A(8) and total VDV"};
    for (int i = 0; i < casesPerConversion / 4; ++i) {
        const int n = 1 + static_cast<int>(random() % 20);
        const int kind = static_cast<int>(random() % 3); // sum, mean, Leq
        const Table3& w = pick(random, table3);
        LevelSetup levelSetup, valueSetup;
        std::string error;
        levelSetup.direction = LevelDirection::levelsToLevels;
        EXPECT_TRUE(readReference("iso-a", '.', levelSetup.reference, error));
        levelSetup.toReference = levelSetup.reference;
        levelSetup.weighting = findWeighting(w.name);
        valueSetup.direction = LevelDirection::valuesToValues;
        valueSetup.unit = valueSetup.toUnit = findUnit("mm/s");
        const LevelConversion levelConversion(levelSetup), valueConversion(valueSetup);
        EnergyTotal levelTotal, valueTotal, doseTotal, vdvTotal;
        Big levelSum, valueSum, hoursSum, doseSum, vdvSum;
        for (Big* sum : {&levelSum, &valueSum, &hoursSum, &doseSum, &vdvSum})
            mpfr_set_ui(sum->x, 0, MPFR_RNDN);
        std::string what = w.name + std::string(": ");
        for (int j = 0; j < n; ++j) {
            const std::string level = decimal(random, -50, 200, 3);
            const std::string frequency = scientific(random, -1, 3);
            const std::string value = scientific(random, -3, 3);
            const std::string hours = decimal(random, 1, 10, 2); // never 0
            what += level + "@" + frequency + "/" + value + "/" + hours + " ";
            WideReal l, f, v, t;
            (void)readWholeDecimal(level, '.', l);
            (void)readWholeDecimal(frequency, '.', f);
            (void)readWholeDecimal(value, '.', v);
            (void)readWholeDecimal(hours, '.', t);
            const LevelResult e = levelConversion.energy(l, f);
            const LevelResult square = valueConversion.energy(v, {});
            ASSERT_EQ(e.kind, LevelResult::ok);
            if (kind == 2) {
                levelTotal.add(e.value, t);
                valueTotal.add(square.value, t);
            } else {
                levelTotal.add(e.value);
                valueTotal.add(square.value);
            }
            doseTotal.add(v * v, t);
            vdvTotal.add((v * v) * (v * v));
            Big bl(level), bv(value), bt(hours), x, factor;
            mpfr_div_ui(x.x, bl.x, 10, MPFR_RNDN);
            mpfr_exp10(x.x, x.x, MPFR_RNDN);
            weightingOf(w, frequency, factor);
            mpfr_sqr(factor.x, factor.x, MPFR_RNDN);
            mpfr_mul(x.x, x.x, factor.x, MPFR_RNDN);
            if (kind == 2)
                mpfr_mul(x.x, x.x, bt.x, MPFR_RNDN);
            mpfr_add(levelSum.x, levelSum.x, x.x, MPFR_RNDN);
            mpfr_sqr(x.x, bv.x, MPFR_RNDN);
            mpfr_mul(bv.x, x.x, bt.x, MPFR_RNDN);
            mpfr_add(doseSum.x, doseSum.x, bv.x, MPFR_RNDN);
            if (kind == 2)
                mpfr_set(x.x, bv.x, MPFR_RNDN);
            mpfr_add(valueSum.x, valueSum.x, x.x, MPFR_RNDN);
            mpfr_add(hoursSum.x, hoursSum.x, bt.x, MPFR_RNDN);
            Big v4(value);
            mpfr_pow_ui(v4.x, v4.x, 4, MPFR_RNDN);
            mpfr_add(vdvSum.x, vdvSum.x, v4.x, MPFR_RNDN);
        }
        WideReal energy = levelTotal.energy, squares = valueTotal.energy;
        if (kind == 1) {
            energy = energy / static_cast<Extended>(n);
            squares = squares / static_cast<Extended>(n);
            mpfr_div_ui(levelSum.x, levelSum.x, static_cast<unsigned long>(n), MPFR_RNDN);
            mpfr_div_ui(valueSum.x, valueSum.x, static_cast<unsigned long>(n), MPFR_RNDN);
        } else if (kind == 2) {
            energy = energy / levelTotal.duration;
            squares = squares / valueTotal.duration;
            mpfr_div(levelSum.x, levelSum.x, hoursSum.x, MPFR_RNDN);
            mpfr_div(valueSum.x, valueSum.x, hoursSum.x, MPFR_RNDN);
        }
        mpfr_log10(levelSum.x, levelSum.x, MPFR_RNDN);
        mpfr_mul_ui(levelSum.x, levelSum.x, 10, MPFR_RNDN);
        levelsTally.add(wideText(energyDecibels(energy)), levelSum, what);
        mpfr_sqrt(valueSum.x, valueSum.x, MPFR_RNDN);
        valuesTally.add(wideText(squareRoot(squares)), valueSum, what);
        mpfr_div_ui(doseSum.x, doseSum.x, 8, MPFR_RNDN);
        mpfr_sqrt(doseSum.x, doseSum.x, MPFR_RNDN);
        exposureTally.add(wideText(dailyExposure(doseTotal.energy)), doseSum, what);
        mpfr_rootn_ui(vdvSum.x, vdvSum.x, 4, MPFR_RNDN);
        exposureTally.add(wideText(totalDoseValue(vdvTotal.energy)), vdvSum, what);
    }
}
