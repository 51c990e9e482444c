// Decimal number texts read into wide reals: the nearest to the decimal written, to about
// 128 bits, not the digit-by-digit reading of the tool's entry box. So 9.81 is 9.81 to the
// last bit the conversions look at, and 1e-9 is 10^-9.
#pragma once

#include "levels/WideReal.h"

#include <cstddef>
#include <string_view>

namespace levels {

enum class NumberStatus
{
    ok,
    notNumber,   // no number at the start of the text
    beyondRange, // a magnitude above the largest 64-bit real
};

// The words of every message about a number beyond the range, whoever reads it.
inline constexpr const char* beyondRangeReason = "number beyond the range of 64-bit reals";

struct DecimalReading
{
    NumberStatus status = NumberStatus::notNumber;
    WideReal value;
    std::size_t length = 0; // the characters of the number
};

// Reads the number at the start of `text`: an optional sign, digits with at most one
// decimal point (`point`: '.' or ','), at least one digit, then optionally "e" or "E", an
// optional sign and digits ("-7.25", "5.", ".5", "1e-9", "2,54E-8" with ','). A magnitude
// below 1e-400 reads as 0. Digits past the 38th significant one are not looked at.
DecimalReading readDecimal(std::string_view text, char point = '.');

// True when all of `text` is one number as readDecimal reads it; `value` is its value.
NumberStatus readWholeDecimal(std::string_view text, char point, WideReal& value);

} // namespace levels
