// The font of a visual component.
#pragma once

#include "core/TColor.h"

#include <cstdint>
#include <string>

namespace flowkit {

constexpr std::uint8_t fsBold = 1;
constexpr std::uint8_t fsItalic = 2;
constexpr std::uint8_t fsUnderline = 4;
constexpr std::uint8_t fsStrikeOut = 8;

struct TFontRec
{
    std::string name;         // face name, Windows-1251
    std::uint8_t size = 8;    // points
    std::uint8_t style = 0;   // fsBold | fsItalic | fsUnderline | fsStrikeOut
    TColor color = 0;         // text colour
    std::uint8_t charSet = 1; // Windows character set; 1 = default
};

} // namespace flowkit
