/*
 * Reads one pixel, giving 0 for coordinates outside the picture or beyond what the vector really
 * holds.
 */
#include "win/PixelBuffer.h"

#include <cstddef>

namespace flowkit {

std::uint32_t PixelBuffer::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    const std::size_t i = std::size_t(y) * std::size_t(width) + std::size_t(x);
    return i < pixels.size() ? pixels[i] : 0;
}

} // namespace flowkit
