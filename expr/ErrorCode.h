// The error codes of the formula engine (the texts shown for them: ErrorMessage.h).
#pragma once

#include <cstdint>

namespace flowkit {

constexpr std::int16_t errNone = -1;  // no error
constexpr std::int16_t errSyntax = 0; // the text does not follow the grammar
constexpr std::int16_t errCalc = 1;   // a value cannot be computed
// Refused: an evaluation of the same engine was in progress, and a provider answering for
// an argument asked for another evaluation or for a change of a setting; nothing changed.
// Negative, so that no evaluation can end with it: a provider that passes on a negative
// code fails with errCalc.
constexpr std::int16_t errBusy = -2;

} // namespace flowkit
