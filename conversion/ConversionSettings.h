// The values the conversion scheme gives its components: the formula, the threshold below
// which an entry is refused, and the texts (UTF-8 here; the scheme stores them as
// Windows-1251).
#pragma once

#include "core/TData.h"
#include "expr/FormulaEngine.h"

namespace vibroconv {

// Level in dB to velocity in m/s: 5e-8 m/s * 10^(dB / 20), written with exp().
inline constexpr const char* conversionFormula = "0.00000005* exp( %1 * 0.1151292546 )";
// The formula component's set-up in the desktop tool: two arguments (the entry is %1),
// '%0' reading 0 at first, angles in radians.
inline constexpr flowkit::FormulaSettings formulaSettings{2, conversionFormula, 0.0, false};
// Entries below this level are answered with the warning: the comparator's relation
// (entry < threshold) and its right-hand value.
inline constexpr std::uint8_t entryRelation = flowkit::relLess;
inline constexpr double entryThreshold = 1e-7;
inline constexpr const char* warningText = "Введите число большее нуля!!!";
inline constexpr const char* promptCaption = "Введите виброскорость в дБ";
inline constexpr const char* resultCaption = "Значение виброскорости в м/с";

} // namespace vibroconv
