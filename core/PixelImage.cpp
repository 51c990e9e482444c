/*
 * Sizes and fills a picture's pixel buffer, and reads single pixels back with bounds checks.
 */
#include "core/PixelImage.h"

#include <algorithm>
#include <cstddef>

namespace flowkit {

void PixelImage::resize(int w, int h)
{
    width = std::max(w, 0);
    height = std::max(h, 0);
    // Widened before multiplying, as an int product could overflow.
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFF000000u);
}

std::uint32_t PixelImage::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    const std::size_t i =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    // The fields are public, so width and height may disagree with the vector's real size.
    return i < pixels.size() ? pixels[i] : 0;
}

} // namespace flowkit
