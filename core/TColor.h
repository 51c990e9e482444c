// Colours of visual components: 0x00BBGGRR for an explicit colour, 0xFF0000nn for the
// system colour number nn.
#pragma once

#include <cstdint>

namespace flowkit {

using TColor = std::uint32_t;

constexpr TColor systemColor(std::uint8_t index)
{
    return 0xFF000000u | index;
}

constexpr TColor clWindow = systemColor(5);   // window background
constexpr TColor clBtnFace = systemColor(15); // button face
constexpr TColor cl3DLight = systemColor(22); // light 3-D face

constexpr TColor rgbColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return TColor(red) | TColor(green) << 8 | TColor(blue) << 16;
}

// The colour as 0xRRGGBB. A system colour, which the window layer takes from the desktop
// (SystemColors.h), is given here the value it has on the classic light desktop: 5 white,
// 15 #F0F0F0, 22 #E3E3E3; any other system colour is taken as the button face.
constexpr std::uint32_t colorToRgb(TColor c)
{
    if ((c & 0xFF000000u) == 0xFF000000u) {
        switch (c & 0xFFu) {
        case 5:
            return 0xFFFFFF;
        case 22:
            return 0xE3E3E3;
        default:
            return 0xF0F0F0;
        }
    }
    return (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
}

} // namespace flowkit
