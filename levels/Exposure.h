// Daily vibration exposure (Directive 2002/44/EC, ISO 5349-1, ISO 2631-1): A(8) from the
// RMS accelerations of several operations and their durations, the exposure points of
// the UK HSE, the total of several vibration dose values, and the verdicts against the
// Directive's action and limit values.
#pragma once

#include "levels/WideReal.h"

#include <string_view>

namespace levels {

enum class Exposure
{
    handArm,
    wholeBody,
};

// "hand-arm" or "whole-body" (any case); false for any other text.
bool readExposure(std::string_view text, Exposure& exposure);

// The exposure action and limit values of A(8), m/s2: 2.5 and 5 hand-arm, 0.5 and 1.15
// whole body; of VDV (whole body), m/s^1.75: 9.1 and 21.
WideReal actionValue(Exposure exposure);
WideReal limitValue(Exposure exposure);
WideReal vdvActionValue();
WideReal vdvLimitValue();

// A(8) = sqrt(sum / 8 h), sum the sum of a² T (T in hours).
WideReal dailyExposure(WideReal sumOfSquaresTimesHours);

// The points of a² T (T in hours): 100 (a / action)² T / 8 h.
WideReal exposurePoints(WideReal squareTimesHours, Exposure exposure);

// "below-action", "action" (at or above the action value) or "limit" (at or above the
// limit value).
const char* verdict(WideReal value, WideReal action, WideReal limit);

// The total of vibration dose values from the sum of their fourth powers: (sum)^(1/4).
WideReal totalDoseValue(WideReal sumOfFourthPowers);

} // namespace levels
