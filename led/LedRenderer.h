// LedRenderer: the pixels of the seven-segment LED readout TKLedNumber, free of any window
// system. It draws a text into a PixelImage; the readout keeps that image as its off-screen
// image, and each paint of its window copies it to the screen.
#pragma once

#include "core/PixelImage.h"
#include "core/TColor.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace flowkit {

struct LedColors
{
    TColor back;
    TColor lit;
    TColor unlit;
};

// Renders `text` (Windows-1251 bytes) into the whole image: the background, then one cell
// per character, cut off at the image edges. textAlignment 0: the first cell starts at the
// left edge; 1: the last cell ends two pixels short of the right edge; any other value:
// centred. With showUnlit every cell first gets all seven segments in the unlit colour.
// Only the cells that reach into the image are drawn, so the time does not grow with the
// length of the text beyond what the visible cells need. An image whose pixel vector does
// not hold width * height pixels is resized first.
void renderLed(PixelImage& image, std::string_view text, int textAlignment, bool showUnlit,
               const LedColors& colors);

// --- Additions to the interface: the pattern table and the cell layout, for tests and for
// anyone who needs to know where a character lands. ---

// Bits of ledPattern. The usual seven-segment letters: a top, b upper right, c lower right,
// d bottom, e lower left, f upper left, g middle; then the point and the colon.
constexpr std::uint16_t ledTop = 1u << 0;
constexpr std::uint16_t ledUpperRight = 1u << 1;
constexpr std::uint16_t ledLowerRight = 1u << 2;
constexpr std::uint16_t ledBottom = 1u << 3;
constexpr std::uint16_t ledLowerLeft = 1u << 4;
constexpr std::uint16_t ledUpperLeft = 1u << 5;
constexpr std::uint16_t ledMiddle = 1u << 6;
constexpr std::uint16_t ledAllSegments = 0x7F;
constexpr std::uint16_t ledPoint = 1u << 7;
constexpr std::uint16_t ledColon = 1u << 8;

// What a character lights: "0".."9", "-", "_", "." and "," (point), ":" (colon); 0 for
// every other byte.
std::uint16_t ledPattern(unsigned char c);

// Where the cells of a text of n characters lie in an image of width × height pixels.
// All values are exact for any int sizes and any n: nothing here can overflow.
struct LedLayout
{
    std::int64_t w = 0;         // H·6 div 10: a cell spans the columns x .. x + w
    std::int64_t d = 0;         // w div 10: horizontal segment thickness less one
    std::int64_t t = 0;         // w div 7: vertical segment thickness less one
    std::int64_t pitch = 3;     // w + 3: distance between the left edges of two cells
    std::size_t first = 0;      // the first cell that reaches into the image
    std::size_t count = 0;      // the number of cells that reach into the image (0: none)
    std::int64_t firstLeft = 0; // left edge x of cell `first`; cell first + j is at
                                // firstLeft + pitch · j, and firstLeft + w >= 0
};
LedLayout ledLayout(int width, int height, std::size_t n, int textAlignment);

} // namespace flowkit
