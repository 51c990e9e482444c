// The reasons vibroconv-cli gives for an entry without a result: why a text is no number,
// why a conversion gave nothing, and the engine's error message on one line.
#pragma once

#include "conversion/EntryConverter.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vibroconv {

// Why a text gives no number, or an empty text when it is a number (UTF-8).
std::string notANumberReason(std::string_view entry);

// Why the conversion of `entry` (Windows-1251) has no result (UTF-8).
std::string conversionReason(const Conversion& conversion, std::string_view entry);

// The message with its line break ("\r\n") replaced by `separator`.
std::string joinLines(const std::string& message, std::string_view separator);

// The engine's error message on one line: its two lines joined by a blank (UTF-8).
std::string oneLineMessage(std::int16_t errorCode, std::int16_t position);

} // namespace vibroconv
