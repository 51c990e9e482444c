// Renders the text of the seven-segment readout into a pixel buffer.
#pragma once

#include "TColor.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace flowkit {

struct PixelImage
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0xFFRRGGBB row by row

    void resize(int w, int h);
    std::uint32_t pixel(int x, int y) const;
};

struct LedColors
{
    TColor back;
    TColor lit;
    TColor unlit;
};

void renderLed(PixelImage& image, std::string_view text, int textAlignment, bool showUnlit,
               const LedColors& colors);

} // namespace flowkit
