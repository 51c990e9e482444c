/*
 * Turns energy sums into a daily exposure, points or a dose value, and grades a value against
 * thresholds. dailyExposure and exposurePoints take squares times hours, totalDoseValue fourth
 * powers. verdict uses whichever action and limit it is passed.
 */
#include "levels/Exposure.h"

#include "levels/DecimalReading.h"
#include "levels/LevelMath.h"

namespace levels {

namespace {

// Reading text keeps 1.15 or 9.1 to about 128 bits, which a double literal would not.
WideReal decimal(const char* text)
{
    WideReal x;
    (void)readWholeDecimal(text, '.', x);
    return x;
}

// Folds A to Z only: setting bit 0x20 would let a carriage return (0x0D) match '-' (0x2D).
bool sameLowered(std::string_view text, std::string_view lower)
{
    if (text.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((text[i] >= 'A' && text[i] <= 'Z' ? text[i] - 'A' + 'a' : text[i]) != lower[i])
            return false;
    return true;
}

// a >= b for wide reals whose parts do not overlap.
bool atLeast(WideReal a, WideReal b)
{
    return a.hi > b.hi || (a.hi == b.hi && a.lo >= b.lo);
}

} // namespace

bool readExposure(std::string_view text, Exposure& exposure)
{
    if (sameLowered(text, "hand-arm"))
        exposure = Exposure::handArm;
    else if (sameLowered(text, "whole-body"))
        exposure = Exposure::wholeBody;
    else
        return false;
    return true;
}

WideReal actionValue(Exposure exposure)
{
    return decimal(exposure == Exposure::handArm ? "2.5" : "0.5");
}

WideReal limitValue(Exposure exposure)
{
    return decimal(exposure == Exposure::handArm ? "5" : "1.15");
}

WideReal vdvActionValue()
{
    return decimal("9.1");
}

WideReal vdvLimitValue()
{
    return decimal("21");
}

WideReal dailyExposure(WideReal sumOfSquaresTimesHours)
{
    return squareRoot(sumOfSquaresTimesHours / Extended(8));
}

// Hand-arm 5 for 2 hours gives 50 / 6.25 * 100 / 8 = 100 points, exactly the action value.
WideReal exposurePoints(WideReal squareTimesHours, Exposure exposure)
{
    const WideReal action = actionValue(exposure);
    return squareTimesHours / (action * action) * Extended(100) / Extended(8);
}

// The limit is tested first because a value reaching it would also pass the action test.
const char* verdict(WideReal value, WideReal action, WideReal limit)
{
    if (atLeast(value, limit))
        return "limit";
    if (atLeast(value, action))
        return "action";
    return "below-action";
}

WideReal totalDoseValue(WideReal sumOfFourthPowers)
{
    return squareRoot(squareRoot(sumOfFourthPowers));
}

} // namespace levels
