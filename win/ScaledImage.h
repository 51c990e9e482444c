// A picture made at 96 dots per inch, shown on a display scaled above 100 %.
#pragma once

#include "core/PixelImage.h"

namespace flowkit {

// `image` stretched to `width` x `height`: each pixel of the result is the pixel of the
// image it falls on (x * image.width / width, likewise for y), so that a picture made at
// 96 dots per inch shows scaled without a pixel blurred. Empty for an image without pixels.
PixelImage scaledImage(PixelView image, int width, int height);

} // namespace flowkit
