// The values the conversion scheme gives its components: the formula, the threshold below
// which an entry is refused, and the texts (UTF-8 here; the scheme stores them as
// Windows-1251).
#pragma once

namespace vibroconv {

// Level in dB to velocity in m/s: 5e-8 m/s * 10^(dB / 20), written with exp().
inline constexpr const char* conversionFormula = "0.00000005* exp( %1 * 0.1151292546 )";
// Entries below this level are answered with the warning.
inline constexpr double entryThreshold = 1e-7;
inline constexpr const char* warningText = "Введите число большее нуля!!!";
inline constexpr const char* promptCaption = "Введите виброскорость в дБ";
inline constexpr const char* resultCaption = "Значение виброскорости в м/с";

} // namespace vibroconv
