#include "led/LedRenderer.h"

#include <algorithm>

// Geometry, for an image of W × H pixels and a cell whose left edge is x; all ranges below
// are inclusive at both ends. w = H·6 div 10, d = w div 10, t = w div 7, m = H div 2.
//
// The readout fixes the cell sizes but not the pixel shape of the bevelled segment ends.
// The shape chosen here splits the cell into two boxes, the upper one rows 0 .. m − 1 and
// the lower one rows m .. H − 1 (for an even H they are mirror images of each other), and
// builds both alike:
// - a horizontal bar at each end of a box, d + 1 rows thick; its row k (k = 0 at the box
//   edge, counting inward) runs from x + 1 + k to x + w − 1 − k. The upper box's bars are
//   the top segment (rows 0 .. d) and the upper half of the middle segment (rows
//   m − 1 − d .. m − 1); the lower box's are the lower half of the middle segment (rows
//   m .. m + d) and the bottom segment (rows H − 1 − d .. H − 1). So the middle segment is
//   2·(d + 1) rows, widest in its two centre rows and pointed at both ends.
// - a vertical bar at each side of a box, t + 1 columns thick; its column c (c = 0 at the
//   cell edge, counting inward: x + c on the left, x + w − c on the right) runs from row
//   y0 + 1 + c to row y1 − 1 − c, where y0 .. y1 are the rows of the box. The upper bars lie
//   strictly between row 0 and row m − 1, the lower ones strictly between rows m and H − 1.
// Every corner where a horizontal and a vertical bar meet is thus a 45° mitre with a
// diagonal line of background pixels between the two, so no two segments share a pixel
// edge, and every glyph is mirror-symmetric left to right (and top to bottom for an even H).
// For the scheme's H = 20 (w = 12, d = 1, t = 1) an "8" is, columns x .. x + 12:
//
//     row  0  .###########.        row 10  .###########.
//     row  1  #.#########.#        row 11  #.#########.#
//     row  2  ##.........##        row 12  ##.........##
//     ...     (same to row 7)      ...     (same to row 17)
//     row  8  #.#########.#        row 18  #.#########.#
//     row  9  .###########.        row 19  .###########.
//
// Point ("." and ","): the filled rectangle of columns x + w − 2t .. x + w and rows
// H − 3d .. H − d (for H = 20 the 3 × 3 square of columns
// 10 .. 12 and rows 17 .. 19; below H = 17, d is 0 and the rectangle is row H, outside the
// image).
// Colon (":"): two squares of 2d + 1 pixels a side, centred on column x + w div 2 and on
// row H div 4 (upper) and row H − 1 − H div 4 (lower, the mirror image of the upper).
//
// Arithmetic is done in 64 bits on values that stay within a few times the image size, so
// no image size and no text length can overflow it; only the cells that reach into the
// image are visited, and every span is clipped before a pixel is touched.

namespace flowkit {

namespace {

constexpr std::uint32_t opaqueBlack = 0xFF000000u;

std::uint32_t toPixel(TColor c)
{
    return opaqueBlack | colorToRgb(c);
}

// Division rounding down / up, for a positive divisor.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

std::int64_t ceilDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && a > 0) ? q + 1 : q;
}

// Clipped drawing into the image; coordinates may lie anywhere.
class Canvas
{
public:
    explicit Canvas(PixelImage& image)
        : pixels_(image.pixels.data()), width_(image.width), height_(image.height)
    {
    }

    std::int64_t height() const { return height_; }

    void fillRect(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                  std::uint32_t color)
    {
        x1 = std::max<std::int64_t>(x1, 0);
        x2 = std::min<std::int64_t>(x2, width_ - 1);
        y1 = std::max<std::int64_t>(y1, 0);
        y2 = std::min<std::int64_t>(y2, height_ - 1);
        if (x1 > x2) {
            return;
        }
        for (std::int64_t y = y1; y <= y2; ++y) {
            std::uint32_t* row = pixels_ + y * width_;
            std::fill(row + x1, row + x2 + 1, color);
        }
    }

    void hLine(std::int64_t y, std::int64_t x1, std::int64_t x2, std::uint32_t color)
    {
        fillRect(x1, y, x2, y, color);
    }

    void vLine(std::int64_t x, std::int64_t y1, std::int64_t y2, std::uint32_t color)
    {
        fillRect(x, y1, x, y2, color);
    }

    // A horizontal bar of `rows` rows; row k lies at baseRow + step·k (step ±1) and runs
    // from x + 1 + k to x + w − 1 − k. Only the rows inside the image are visited.
    void hBar(std::int64_t x, std::int64_t w, std::int64_t baseRow, int step, std::int64_t rows,
              std::uint32_t color)
    {
        // k range whose row lies in 0 .. height − 1
        std::int64_t kFrom = 0;
        std::int64_t kTo = rows - 1;
        if (step > 0) {
            kFrom = std::max(kFrom, -baseRow);
            kTo = std::min(kTo, height_ - 1 - baseRow);
        } else {
            kFrom = std::max(kFrom, baseRow - (height_ - 1));
            kTo = std::min(kTo, baseRow);
        }
        kTo = std::min(kTo, (w - 2) / 2 + 1); // rows past this one are empty anyway
        for (std::int64_t k = kFrom; k <= kTo; ++k) {
            hLine(baseRow + step * k, x + 1 + k, x + w - 1 - k, color);
        }
    }

    // A vertical bar of `cols` columns between rows y0 and y1 (exclusive); column c lies
    // at edgeCol + step·c (step ±1) and runs from row y0 + 1 + c to row y1 − 1 − c. Only
    // the columns inside the image are visited.
    void vBar(std::int64_t edgeCol, int step, std::int64_t cols, std::int64_t y0, std::int64_t y1,
              std::uint32_t color)
    {
        std::int64_t cFrom = 0;
        std::int64_t cTo = std::min(cols - 1, (y1 - y0 - 2) / 2 + 1);
        if (step > 0) {
            cFrom = std::max(cFrom, -edgeCol);
            cTo = std::min(cTo, width_ - 1 - edgeCol);
        } else {
            cFrom = std::max(cFrom, edgeCol - (width_ - 1));
            cTo = std::min(cTo, edgeCol);
        }
        for (std::int64_t c = cFrom; c <= cTo; ++c) {
            vLine(edgeCol + step * c, y0 + 1 + c, y1 - 1 - c, color);
        }
    }

private:
    std::uint32_t* pixels_;
    std::int64_t width_;
    std::int64_t height_;
};

void drawSegments(Canvas& canvas, const LedLayout& g, std::int64_t x, std::uint16_t segments,
                  std::uint32_t color)
{
    const std::int64_t h = canvas.height();
    const std::int64_t m = h / 2;
    const std::int64_t w = g.w;
    if (segments & ledTop) {
        canvas.hBar(x, w, 0, +1, g.d + 1, color);
    }
    if (segments & ledMiddle) {
        canvas.hBar(x, w, m - 1, -1, g.d + 1, color);
        canvas.hBar(x, w, m, +1, g.d + 1, color);
    }
    if (segments & ledBottom) {
        canvas.hBar(x, w, h - 1, -1, g.d + 1, color);
    }
    if (segments & ledUpperLeft) {
        canvas.vBar(x, +1, g.t + 1, 0, m - 1, color);
    }
    if (segments & ledLowerLeft) {
        canvas.vBar(x, +1, g.t + 1, m, h - 1, color);
    }
    if (segments & ledUpperRight) {
        canvas.vBar(x + w, -1, g.t + 1, 0, m - 1, color);
    }
    if (segments & ledLowerRight) {
        canvas.vBar(x + w, -1, g.t + 1, m, h - 1, color);
    }
    if (segments & ledPoint) {
        canvas.fillRect(x + w - 2 * g.t, h - 3 * g.d, x + w, h - g.d, color);
    }
    if (segments & ledColon) {
        const std::int64_t cx = x + w / 2;
        const std::int64_t upper = h / 4;
        const std::int64_t lower = h - 1 - h / 4;
        canvas.fillRect(cx - g.d, upper - g.d, cx + g.d, upper + g.d, color);
        canvas.fillRect(cx - g.d, lower - g.d, cx + g.d, lower + g.d, color);
    }
}

} // namespace

std::uint16_t ledPattern(unsigned char c)
{
    switch (c) {
    case '0':
        return ledTop | ledUpperRight | ledLowerRight | ledBottom | ledLowerLeft | ledUpperLeft;
    case '1':
        return ledUpperRight | ledLowerRight;
    case '2':
        return ledTop | ledUpperRight | ledMiddle | ledLowerLeft | ledBottom;
    case '3':
        return ledTop | ledUpperRight | ledMiddle | ledLowerRight | ledBottom;
    case '4':
        return ledUpperLeft | ledMiddle | ledUpperRight | ledLowerRight;
    case '5':
        return ledTop | ledUpperLeft | ledMiddle | ledLowerRight | ledBottom;
    case '6':
        return ledTop | ledUpperLeft | ledLowerLeft | ledBottom | ledLowerRight | ledMiddle;
    case '7':
        return ledTop | ledUpperRight | ledLowerRight;
    case '8':
        return ledAllSegments;
    case '9':
        return ledTop | ledUpperLeft | ledUpperRight | ledMiddle | ledLowerRight | ledBottom;
    case '-':
        return ledMiddle;
    case '_':
        return ledBottom;
    case '.':
    case ',':
        return ledPoint;
    case ':':
        return ledColon;
    default:
        return 0;
    }
}

LedLayout ledLayout(int width, int height, std::size_t n, int textAlignment)
{
    LedLayout g;
    const std::int64_t W = std::max(width, 0);
    const std::int64_t H = std::max(height, 0);
    g.w = H * 6 / 10;
    g.d = g.w / 10;
    g.t = g.w / 7;
    g.pitch = g.w + 3;
    if (n == 0 || W == 0 || H == 0) {
        return g;
    }
    const std::int64_t p = g.pitch;
    const std::uint64_t count = n;

    // The left edge of cell i is written p·(i − base) + offset, with base in 0 .. n and a
    // small offset, so that p·n, which need not fit in 64 bits, is never formed.
    std::uint64_t base = 0;
    std::int64_t offset = 0;
    if (textAlignment == 0) {
        // x0 = 0
    } else if (textAlignment == 1) {
        // x0 = W − p·n: cell i is at W − p·(n − i)
        base = count;
        offset = W;
    } else if (count <= static_cast<std::uint64_t>(W / p)) {
        // p·n <= W: x0 = (W − p·n) div 2 with a non-negative dividend
        offset = (W - p * static_cast<std::int64_t>(count)) / 2;
    } else {
        // D = W − p·n < 0, and the division truncates toward zero, i.e. rounds D / 2 up.
        // With n = 2q + r and A = W − p·r: x0 = ceil((A − 2pq) / 2) = ceil(A / 2) − p·q,
        // so cell i is at p·(i − q) + ceil(A / 2).
        base = count / 2;
        const std::int64_t a = W - p * static_cast<std::int64_t>(count % 2);
        offset = ceilDiv(a, 2);
    }

    // Cells k = i − base that reach into the image: left edge + w >= 0 and left edge <= W − 1.
    std::int64_t kLo = ceilDiv(-g.w - offset, p);
    std::int64_t kHi = floorDiv(W - 1 - offset, p);
    // ... and that exist: 0 <= base + k <= n − 1. |kLo| and |kHi| are below 2^33.
    if (kLo < 0 && static_cast<std::uint64_t>(-kLo) > base) {
        kLo = -static_cast<std::int64_t>(base);
    }
    const std::uint64_t above = count - base; // cells base .. n − 1
    if (kHi >= 0 && static_cast<std::uint64_t>(kHi) >= above) {
        kHi = static_cast<std::int64_t>(above) - 1;
    }
    if (kLo > kHi) {
        return g;
    }
    g.first = kLo < 0 ? static_cast<std::size_t>(base - static_cast<std::uint64_t>(-kLo))
                      : static_cast<std::size_t>(base + static_cast<std::uint64_t>(kLo));
    g.count = static_cast<std::size_t>(kHi - kLo + 1);
    g.firstLeft = p * kLo + offset;
    return g;
}

void renderLed(PixelImage& image, std::string_view text, int textAlignment, bool showUnlit,
               const LedColors& colors)
{
    if (image.width < 0 || image.height < 0 ||
        image.pixels.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
        image.resize(image.width, image.height);
    }
    std::fill(image.pixels.begin(), image.pixels.end(), toPixel(colors.back));

    const LedLayout g = ledLayout(image.width, image.height, text.size(), textAlignment);
    Canvas canvas(image);
    const std::uint32_t lit = toPixel(colors.lit);
    const std::uint32_t unlit = toPixel(colors.unlit);
    for (std::size_t j = 0; j < g.count; ++j) {
        const std::int64_t x = g.firstLeft + g.pitch * static_cast<std::int64_t>(j);
        if (showUnlit) {
            drawSegments(canvas, g, x, ledAllSegments, unlit);
        }
        const std::uint16_t pattern = ledPattern(static_cast<unsigned char>(text[g.first + j]));
        if (pattern != 0) {
            drawSegments(canvas, g, x, pattern, lit);
        }
    }
}

} // namespace flowkit
