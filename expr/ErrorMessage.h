// The message shown for a formula's error, and the caption of its box.
#pragma once

#include "expr/ErrorCode.h"

#include <cstdint>
#include <string>

namespace flowkit {

// The caption of the formula component's message box.
inline constexpr const char* errorCaption = "String-Debug";

// The message for an error: the table text for `errorCode` followed by the reported
// position in decimal digits. Windows-1251 bytes; "\r\n" breaks the line. A code passed on
// by an argument's provider that is neither 0 nor 1 gets the calculation text.
std::string errorMessage(std::int16_t errorCode, std::int16_t position);

} // namespace flowkit
