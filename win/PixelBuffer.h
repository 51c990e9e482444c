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

// `image` stretched to `width` x `height`: each pixel of the result is the pixel of the
// image it falls on (x * image.width / width, likewise for y), so that a picture made at
// 96 dots per inch shows scaled without a pixel blurred. Empty for an image without pixels.
PixelBuffer scaledImage(PixelView image, int width, int height);

} // namespace flowkit
