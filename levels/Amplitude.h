// What a value of a sinusoid gives: its RMS value, its peak (sqrt(2) times the RMS value)
// or its peak-to-peak value (twice the peak). Levels are always of the RMS value.
#pragma once

#include "levels/WideReal.h"

#include <string_view>

namespace levels {

enum class Amplitude
{
    rms,
    peak,
    peakToPeak,
};

// "rms", "peak" or "pp" (any case); false for any other text.
bool readAmplitude(std::string_view text, Amplitude& amplitude);

// The value over the RMS value: 1, sqrt(2) or 2 sqrt(2).
WideReal amplitudeFactor(Amplitude amplitude);

// "RMS", "peak" or "peak-to-peak".
const char* amplitudeName(Amplitude amplitude);

} // namespace levels
