// The readout's picture as the desktop builds draw it, for the page's test to compare the
// page's canvas with: for each argument, the 285 x 20 pixels of that text in the scheme's
// colours, written to standard output as 0xFFRRGGBB words in the processor's byte order.
#include "core/PixelImage.h"
#include "core/TColor.h"
#include "led/LedRenderer.h"

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace flowkit;
    for (int i = 1; i < argc; ++i) {
        PixelImage image;
        image.resize(285, 20);
        renderLed(image, argv[i], 0, false,
                  LedColors{rgbColor(0, 0, 0), rgbColor(0, 255, 0), rgbColor(0, 128, 0)});
        if (std::fwrite(image.pixels.data(), sizeof image.pixels[0], image.pixels.size(), stdout) !=
            image.pixels.size())
            return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
