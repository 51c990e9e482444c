// Pixels as the window layer takes and gives them: 32-bit 0xFFRRGGBB, row by row, no
// padding, so that pixel (x, y) is pixels[y * width + x]. A PixelBuffer owns its pixels;
// a PixelView borrows someone else's.
#pragma once

#include <cstdint>
#include <vector>

namespace flowkit {

struct PixelBuffer
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    // 0 outside the buffer.
    std::uint32_t pixel(int x, int y) const;
};

struct PixelView
{
    int width = 0;
    int height = 0;
    const std::uint32_t* pixels = nullptr; // width * height of them; null: no picture
};

} // namespace flowkit
