// The number texts of the component layer: which texts are numbers, how they are read
// digit by digit, and how reals and integers are written. None of these operations
// fails: every input gives a result, in time linear in its length.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace flowkit {

// Whether the (already lowered) text is a number: optional sign, digits with at most one
// ".", blanks, then optionally "e" with blanks, a sign and digits. No leading blanks.
bool isNumberText(std::string_view s);

// Reads a text digit by digit in extended precision, storing into 64 bits after every
// step. Not correctly rounded, by design: '0.3' reads as 0.30000000000000004. A value
// beyond the 64-bit range reads as an infinity.
double textToReal(std::string_view s);

// The common number text read in one pass: an optional sign, then digits with at most one
// "." and nothing else, at least one digit ("-7.25", "20", ".5", "5."). For such a text
// isNumberText holds and `value` becomes textToReal's reading; any other text gives false
// and leaves `value` alone.
bool readPlainDecimal(std::string_view s, double& value);

// Leading sign and decimal digits up to the first other character, wrapping modulo 2^32.
std::int32_t textToInteger(std::string_view s);

// 15 significant digits in plain positional notation, trailing zeros trimmed, never an
// exponent form. Infinities and NaN are written "inf", "-inf" and "nan".
std::string realToText(double x);

// The longest text realToText gives: a sign, "0.", 323 zeros and 15 digits for the
// smallest subnormal.
inline constexpr std::size_t maxRealTextLength = 341;

// realToText into `out`, which has room for maxRealTextLength characters (those past the
// text may be written too); returns the end of the text. For writers that keep their own
// buffer.
char* realToText(double x, char* out);

// The text realToText writes for the 15 significant digits q (10^14 <= q < 10^15) scaled
// by 10^(e - 15), with a "-" before it when `negative`: plain positional notation, trailing
// zeros after the point trimmed. For writers that find the digits in their own way; `out`
// has room for maxRealTextLength characters, and those past the text's end may be written.
char* fifteenDigitsToText(bool negative, std::uint64_t q, int e, char* out);

std::string integerToText(std::int32_t i);

// Lowers "A".."Z" only; every other byte, Cyrillic letters included, stays as it is.
std::string lowerAscii(std::string_view s);

} // namespace flowkit
