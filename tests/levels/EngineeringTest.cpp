// The engineering computations on values the standards publish or that are worked by hand:
// the new units, frequencies and durations with units, the weightings' factors, the
// severity zones, and the daily exposure.
#include "levels/DecimalReading.h"
#include "levels/Exposure.h"
#include "levels/LevelConversion.h"
#include "levels/UnitNumber.h"
#include "levels/Weighting.h"
#include "levels/WideText.h"
#include "levels/Zone.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace levels;

namespace {

// Turns a table literal into a WideReal, always with '.' as the decimal sign. A literal that does
// not read is reported with EXPECT, since ASSERT can't be used in a function that returns a value;
// the calling test therefore carries on with whatever x then holds.
WideReal number(const char* text)
{
    WideReal x;
    EXPECT_EQ(readWholeDecimal(text, '.', x), NumberStatus::ok) << text;
    return x;
}

std::string text(WideReal x)
{
    // The string is built from the buffer and the length wideRealToText returns, so nothing here
    // depends on a terminating zero.
    char out[maxWideTextLength];
    return std::string(out, wideRealToText(x, out));
}

// The value rounded to `decimals` decimals, as the standards print their tables.
std::string rounded(WideReal x, int decimals)
{
    char out[64];
    // Only the leading part x.hi is printed, narrowed to double because that is what %f takes;
    // this is ample for the three decimals asked for. The result is text, so trailing zeros count:
    // 0.89 to three decimals must match "0.890".
    std::snprintf(out, sizeof out, "%.*f", decimals, static_cast<double>(x.hi));
    return out;
}

// Each pair stays within one quantity (velocity, acceleration or displacement), so the conversion
// is a plain ratio and no frequency is set. For example 1000 in/s2 is 25.4 m/s2, and divided by
// 9.80665 that gives 2.59007918096394 g.
TEST(Engineering, NewUnitsAreTheirDefinitions)
{
    const struct
    {
        const char* unit;
        const char* to;
        const char* value;
        // Compared as text, so the number of digits written is checked along with the value;
        // results that don't end are given to 15 significant digits.
        const char* expected;
    } cases[] = {
        {"ft/s", "m/s", "1", "0.3048"}, {"cm/s", "mm/s", "2.5", "25"},
        {"Gal", "m/s2", "981", "9.81"}, {"cm/s2", "Gal", "7", "7"},
        {"ft/s2", "in/s2", "1", "12"},  {"in/s2", "g", "1000", "2.59007918096394"},
        {"in", "mil", "0.002", "2"},    {"uin", "nm", "1", "25.4"},
        {"cm", "mm", "0.1", "1"},       {"µin", "um", "1000", "25.4"},
    };
    for (const auto& c : cases) {
        LevelSetup setup;
        setup.direction = LevelDirection::valuesToValues;
        setup.unit = findUnit(c.unit);
        setup.toUnit = findUnit(c.to);
        // ASSERT rather than EXPECT, because the setup must not reach LevelConversion with a null
        // unit. A failure here ends the whole test, and the rows after it are not run.
        ASSERT_NE(setup.unit, nullptr) << c.unit;
        ASSERT_NE(setup.toUnit, nullptr) << c.to;
        const LevelResult result = LevelConversion(setup).convert(number(c.value), {});
        EXPECT_EQ(text(result.value), c.expected) << c.value << " " << c.unit << " in " << c.to;
    }
    EXPECT_EQ(findUnit("gal"), nullptr); // Gal is written as its symbol
}

// Values to values worked by hand: 0.5 g peak at 80 Hz in mm/s RMS;
// 2 mil peak-to-peak at 30 Hz in in/s peak (v = pi f d).
TEST(Engineering, ValuesToValuesAtAFrequency)
{
    // First row traced: 0.5 g is 4.903325 m/s2 peak, divided by sqrt 2 is 3.46717 RMS, and divided
    // by 2 pi 80 is 0.00689772 m/s, or 6.89772 mm/s. In the last row 3000rpm is 50 Hz, so the
    // divisor 2 pi f is 100 pi.
    const struct
    {
        const char *unit, *amplitude, *to, *toAmplitude, *frequency, *value, *expected;
    } cases[] = {
        {"g", "peak", "mm/s", "rms", "80", "0.5", "6.89772422018913"},
        {"mil", "pp", "in/s", "peak", "30", "2", "0.188495559215388"},        // 0.06 pi
        {"mm/s", "rms", "um", "pp", "1kHz", "1", "0.450158158078553"},        // 2 sqrt2 / 2 pi
        {"m/s2", "rms", "m/s", "rms", "3000rpm", "1", "0.00318309886183791"}, // 1 / 100 pi
    };
    for (const auto& c : cases) {
        LevelSetup setup;
        setup.direction = LevelDirection::valuesToValues;
        setup.unit = findUnit(c.unit);
        setup.toUnit = findUnit(c.to);
        // The readers write straight into the setup and report success separately. Stopping on
        // failure keeps a row from being converted with an amplitude or frequency that was never
        // read.
        ASSERT_TRUE(readAmplitude(c.amplitude, setup.amplitude));
        ASSERT_TRUE(readAmplitude(c.toAmplitude, setup.toAmplitude));
        setup.fixedFrequency = true;
        ASSERT_EQ(readFrequency(c.frequency, '.', setup.frequency), UnitNumberStatus::ok);
        EXPECT_EQ(setupError(setup), "");
        EXPECT_EQ(text(LevelConversion(setup).convert(number(c.value), {}).value), c.expected)
            << c.value << " " << c.unit;
    }
}

TEST(Engineering, FrequenciesAndDurationsWithUnits)
{
    const struct
    {
        // Selects the reader for the row: true for readFrequency, false for readDuration.
        bool frequency;
        const char* input;
        // The three failures differ in what went wrong: "80H" has a good number but a suffix that
        // is no unit, "Hz" has no number at all, and "1e999Hz" has a number too large to hold.
        // "1e3Hz" shows that the exponent's e is not taken as the start of a unit.
        UnitNumberStatus status;
        const char* expected; // Hz or hours
    } cases[] = {
        {true, "80", UnitNumberStatus::ok, "80"},
        {true, "80Hz", UnitNumberStatus::ok, "80"},
        {true, "80 hz", UnitNumberStatus::ok, "80"},
        {true, "1.2kHz", UnitNumberStatus::ok, "1200"},
        {true, "4800rpm", UnitNumberStatus::ok, "80"},
        {true, "4800CPM", UnitNumberStatus::ok, "80"},
        {true, "100rpm", UnitNumberStatus::ok, "1.66666666666667"},
        {true, "1e3Hz", UnitNumberStatus::ok, "1000"},
        {true, "80H", UnitNumberStatus::unknownUnit, ""},
        {true, "1k", UnitNumberStatus::unknownUnit, ""},
        {true, "Hz", UnitNumberStatus::notNumber, ""},
        {true, "1e999Hz", UnitNumberStatus::beyondRange, ""},
        {false, "1.5", UnitNumberStatus::ok, "1.5"},
        {false, "15min", UnitNumberStatus::ok, "0.25"},
        {false, "90 s", UnitNumberStatus::ok, "0.025"},
        {false, "2h", UnitNumberStatus::ok, "2"},
        {false, "1 s", UnitNumberStatus::ok, "0.000277777777777778"},
        {false, "3d", UnitNumberStatus::unknownUnit, ""},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that a value read for one row can't show up in the next.
        WideReal x;
        const UnitNumberStatus status =
            c.frequency ? readFrequency(c.input, '.', x) : readDuration(c.input, '.', x);
        EXPECT_EQ(status, c.status) << c.input;
        // Rows that are meant to fail have no expected value, so only the status is compared for
        // them.
        if (status == UnitNumberStatus::ok) {
            EXPECT_EQ(text(x), c.expected) << c.input;
        }
    }
    WideReal x;
    // The decimal sign is the caller's choice on reading, while text() writes the same value with
    // a point.
    EXPECT_EQ(readFrequency("31,5Hz", ',', x), UnitNumberStatus::ok);
    EXPECT_EQ(text(x), "31.5");
}

// ISO 2631-1 Table 3 (Wk, Wd), ISO 5349-1 Table A.2 (Wh): the factors printed for the
// nominal band frequencies, computed at the nominal frequency, to three decimals. At
// 16 Hz Wk is 0.7687, printed 0.768 in some editions and 0.769 in others.
TEST(Engineering, WeightingsGiveThePublishedFactors)
{
    // The order matters: factors[i] of each table belongs to frequencies[i], and the loop bound 7
    // must follow both arrays if a band is added.
    const char* frequencies[] = {"1", "2", "4", "8", "16", "31.5", "63"};
    const struct
    {
        const char* name;
        const char* factors[7];
    } tables[] = {
        {"Wk", {"0.482", "0.531", "0.967", "1.036", "0.769", "0.405", "0.186"}},
        {"Wd", {"1.011", "0.890", "0.512", "0.253", "0.125", "0.063", "0.030"}},
        {"Wh", {"0.025", "0.100", "0.379", "0.877", "0.892", "0.521", "0.256"}},
    };
    for (const auto& table : tables) {
        const Weighting* w = findWeighting(table.name);
        ASSERT_NE(w, nullptr);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(rounded(weightingFactor(*w, number(frequencies[i])), 3), table.factors[i])
                << table.name << " at " << frequencies[i] << " Hz";
    }
    // The other five at 1, 4 and 16 Hz, worked from the complex factors in floating point.
    const struct
    {
        const char* name;
        const char* factors[3];
    } more[] = {
        {"Wm", {"0.833", "0.817", "0.335"}}, {"Wc", {"0.991", "1.024", "0.512"}},
        {"We", {"0.880", "0.253", "0.063"}}, {"Wj", {"0.484", "0.628", "1.018"}},
        {"Wb", {"0.385", "0.889", "0.810"}},
    };
    // Column order of the factors in the rows above, index for index.
    const char* three[] = {"1", "4", "16"};
    for (const auto& row : more)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(rounded(weightingFactor(*findWeighting(row.name), number(three[i])), 3),
                      row.factors[i])
                << row.name << " at " << three[i] << " Hz";
    // Wf peaks near 0.16 Hz for motion sickness.
    EXPECT_EQ(rounded(weightingFactor(*findWeighting("Wf"), number("0.16")), 3), "1.006");
    // Weighting names are found whatever their case, unlike the unit Gal, for which "gal" is
    // refused.
    EXPECT_NE(findWeighting("wk"), nullptr);
    EXPECT_EQ(findWeighting("Wx"), nullptr);
    // The full list in its exact order and spacing, so adding a weighting means changing this
    // string too.
    EXPECT_EQ(knownWeightings(), "Wb Wc Wd We Wf Wh Wj Wk Wm");
}

TEST(Engineering, ZonesPutABoundaryInTheLowerZone)
{
    const struct
    {
        const char* scheme;
        const char* velocity;
        char zone;
    } cases[] = {
        {"iso10816-1:I", "0.5", 'A'},       {"iso10816-1:I", "0.71", 'A'},
        {"iso10816-1:I", "0.7100001", 'B'}, {"iso10816-1:I", "1.8", 'B'},
        {"iso10816-1:I", "4.5", 'C'},       {"iso10816-1:I", "4.51", 'D'},
        {"iso10816-1:II", "1.12", 'A'},     {"iso10816-1:II", "7.1", 'C'},
        {"iso10816-1:III", "11.2", 'C'},    {"iso10816-1:IV", "18.01", 'D'},
        {"ISO20816-3:1-RIGID", "2.3", 'A'}, {"iso20816-3:1-flexible", "11", 'C'},
        {"iso20816-3:2-rigid", "2.8", 'B'}, {"iso20816-3:2-flexible", "7.2", 'D'},
    };
    for (const auto& c : cases) {
        const ZoneScheme* scheme = findZoneScheme(c.scheme);
        ASSERT_NE(scheme, nullptr) << c.scheme;
        // 0.71 has no exact binary form, so the row on that boundary also depends on how the
        // scheme holds it: a boundary stored slightly below the parsed reading would give B.
        EXPECT_EQ(zoneOf(*scheme, number(c.velocity)), c.zone) << c.scheme << " " << c.velocity;
    }
    EXPECT_EQ(findZoneScheme("iso10816-1:V"), nullptr);
}

// The HSE's worked example: 10, 6 and 3.5 m/s2 for 15, 30 and 90 minutes.
TEST(Engineering, DailyExposureAsTheHseWorksIt)
{
    // Both totals are added to before anything is assigned to them, so they rely on a default
    // WideReal being zero.
    WideReal sum;
    WideReal points;
    // Spelling out std::pair for the first element fixes the type of the list; the bare braces
    // after it could not be deduced alone.
    for (const auto& [a, t] : {std::pair{"10", "15min"}, {"6", "30min"}, {"3.5", "90min"}}) {
        WideReal hours;
        ASSERT_EQ(readDuration(t, '.', hours), UnitNumberStatus::ok);
        // Squared acceleration times hours is what may be added across tasks: 100 x 0.25 = 25, 36
        // x 0.5 = 18 and 12.25 x 1.5 = 18.375, together 61.375. The root is taken once, on the
        // sum: sqrt(61.375 / 8) = 2.76981. Adding the daily exposures of the single tasks would
        // give too much.
        const WideReal dose = number(a) * number(a) * hours;
        sum = sum + dose;
        // Points are proportional to the dose, here twice its number (25 gives 50), so they can be
        // summed task by task.
        points = points + exposurePoints(dose, Exposure::handArm);
    }
    EXPECT_EQ(text(dailyExposure(sum)), "2.76981497577004");
    EXPECT_EQ(text(points), "122.75"); // 50 + 36 + 36.75
    // The verdict is a C string, hence STREQ, which compares characters and not addresses. 2.77
    // lies between the hand-arm values 2.5 and 5.
    EXPECT_STREQ(
        verdict(dailyExposure(sum), actionValue(Exposure::handArm), limitValue(Exposure::handArm)),
        "action");
    // On a value itself: at the action value "action", at the limit "limit".
    const struct
    {
        // The kind of exposure picks the pair of thresholds: 2.5 and 5 for hand-arm, 0.5 and 1.15
        // for whole-body. A value on a threshold counts as having reached it, the opposite of the
        // zones, where a boundary stays in the lower one.
        Exposure exposure;
        const char* value;
        const char* verdict;
    } verdicts[] = {
        {Exposure::handArm, "2.49", "below-action"}, {Exposure::handArm, "2.5", "action"},
        {Exposure::handArm, "5", "limit"},           {Exposure::wholeBody, "0.49", "below-action"},
        {Exposure::wholeBody, "0.5", "action"},      {Exposure::wholeBody, "1.15", "limit"},
    };
    for (const auto& v : verdicts)
        EXPECT_STREQ(verdict(number(v.value), actionValue(v.exposure), limitValue(v.exposure)),
                     v.verdict)
            << v.value;
    // VDV: (4^4 + 5^4 + 6^4)^(1/4); 9.1 and 21 m/s^1.75.
    EXPECT_EQ(text(totalDoseValue(number("2177"))), "6.83069049138905");
    // The same verdict function serves the dose values, given their own pair of thresholds; both
    // readings lie exactly on one, so each must give the higher verdict.
    EXPECT_STREQ(verdict(number("9.1"), vdvActionValue(), vdvLimitValue()), "action");
    EXPECT_STREQ(verdict(number("21"), vdvActionValue(), vdvLimitValue()), "limit");
}

} // namespace
