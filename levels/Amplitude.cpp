/*
 * Maps the words for a sinusoid's amplitude to an Amplitude, and that to its factor over RMS and
 * its display name, with no state kept between calls.
 */
#include "levels/Amplitude.h"

namespace levels {

namespace {

// Setting bit 0x20 lowers an ASCII capital ('P' 0x50 becomes 'p' 0x70), so `lower` must hold
// lower-case letters only.
bool sameLetters(std::string_view text, std::string_view lower)
{
    if (text.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((text[i] | 0x20) != lower[i])
            return false;
    return true;
}

} // namespace

// On false, `amplitude` keeps the value it had.
bool readAmplitude(std::string_view text, Amplitude& amplitude)
{
    if (sameLetters(text, "rms"))
        amplitude = Amplitude::rms;
    else if (sameLetters(text, "peak"))
        amplitude = Amplitude::peak;
    else if (sameLetters(text, "pp"))
        amplitude = Amplitude::peakToPeak;
    else
        return false;
    return true;
}

WideReal amplitudeFactor(Amplitude amplitude)
{
    switch (amplitude) {
    case Amplitude::rms:
        break;
    case Amplitude::peak:
        return wide::squareRootOf2;
    case Amplitude::peakToPeak:
        return wide::squareRootOf2 * 2.0_x;
    }
    return {1.0_x, 0.0_x};
}

const char* amplitudeName(Amplitude amplitude)
{
    switch (amplitude) {
    case Amplitude::rms:
        break;
    case Amplitude::peak:
        return "peak";
    case Amplitude::peakToPeak:
        return "peak-to-peak";
    }
    return "RMS";
}

} // namespace levels
