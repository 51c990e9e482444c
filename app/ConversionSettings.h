// The settings of the conversion that the desktop tool and the command-line tool share,
// so that both convert every entry the same way. Texts are Windows-1251 bytes.
#pragma once

namespace vibroconv {

// v = 5e-8 m/s * 10^(dB / 20), written as the formula component evaluates it.
inline constexpr const char* conversionFormula = "0.00000005* exp( %1 * 0.1151292546 )";

// Entries below this real are answered by the warning instead of a result.
inline constexpr double entryThreshold = 1e-7;

// "Введите число большее нуля!!!"
inline constexpr const char* warningText =
    "\xC2\xE2\xE5\xE4\xE8\xF2\xE5 \xF7\xE8\xF1\xEB\xEE \xE1\xEE\xEB\xFC\xF8\xE5\xE5 "
    "\xED\xF3\xEB\xFF!!!";

} // namespace vibroconv
