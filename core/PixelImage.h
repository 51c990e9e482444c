// Pixels as the program makes and shows them: the picture the LED renderer draws into,
// the readout's off-screen image, what the window layer shows and grabs. 32-bit pixels
// 0xFFRRGGBB, row by row, no padding. A PixelImage owns its pixels; a PixelView borrows
// someone else's.
#pragma once

#include <cstdint>
#include <vector>

namespace flowkit {

// 32-bit pixels 0xFFRRGGBB, row by row, no padding: pixel (x, y) is pixels[y * width + x].
struct PixelImage
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    // New size, negative sizes counting as 0; every pixel becomes opaque black 0xFF000000
    // (the old content is not kept: it would not line up with the new width anyway).
    void resize(int w, int h);
    // 0 outside the image (no pixel inside has alpha 0, so 0 is never a real pixel).
    std::uint32_t pixel(int x, int y) const;
};

struct PixelView
{
    int width = 0;
    int height = 0;
    const std::uint32_t* pixels = nullptr; // width * height of them; null: no picture
};

} // namespace flowkit
