// The error codes of the formula engine and the message the formula component shows for
// them.
#pragma once

#include <cstdint>
#include <string>

namespace flowkit {

constexpr std::int16_t errNone = -1;  // no error
constexpr std::int16_t errSyntax = 0; // the text does not follow the grammar
constexpr std::int16_t errCalc = 1;   // a value cannot be computed
// Not evaluated: an evaluation of the same engine was in progress (a provider asked for it
// while answering for an argument). Negative, so that no evaluation can end with it: a
// provider that passes on a negative code fails with errCalc.
constexpr std::int16_t errBusy = -2;

// The caption of the formula component's message box.
inline constexpr const char* errorCaption = "String-Debug";

// The message for an error: the table text for `errorCode` followed by the reported
// position in decimal digits. Windows-1251 bytes; "\r\n" breaks the line. A code passed on
// by an argument's provider that is neither 0 nor 1 gets the calculation text.
std::string errorMessage(std::int16_t errorCode, std::int16_t position);

} // namespace flowkit
