/*
 * Stretches a picture by taking the nearest source pixel, working out the source columns once and
 * reusing them for every row.
 */
#include "win/ScaledImage.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace flowkit {

PixelImage scaledImage(PixelView image, int width, int height)
{
    PixelImage out;
    if (!image.pixels || image.width <= 0 || image.height <= 0 || width <= 0 || height <= 0)
        return out;
    out.width = width;
    out.height = height;
    out.pixels.resize(std::size_t(width) * std::size_t(height));
    std::vector<std::size_t> columns(static_cast<std::size_t>(width));
    // x stays below width, so the column stays below image.width: 2 pixels stretched to 3 give
    // columns 0, 0, 1.
    for (int x = 0; x < width; ++x)
        columns[std::size_t(x)] = std::size_t(std::int64_t(x) * image.width / width);
    std::uint32_t* to = out.pixels.data();
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* from =
            image.pixels + std::size_t(std::int64_t(y) * image.height / height) * image.width;
        for (std::size_t column : columns)
            *to++ = from[column];
    }
    return out;
}

} // namespace flowkit
