// Stand-in renderer: enough of the seven-segment drawing for the readout component and its
// window to be built and tested; the full renderer replaces this file.
#include "LedRenderer.h"

#include <algorithm>
#include <cstdint>

namespace flowkit {

// Negative sizes become 0. The old picture is dropped, not rescaled: every pixel turns opaque
// black.
void PixelImage::resize(int w, int h)
{
    width = std::max(w, 0);
    height = std::max(h, 0);
    pixels.assign(std::size_t(width) * std::size_t(height), 0xFF000000u);
}

// Outside the image the result is 0, which has no alpha and so differs from any pixel renderLed
// writes.
std::uint32_t PixelImage::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
}

namespace {

// One bit per bar, so that a character is an OR of bars and 127 lights all seven.
enum Segment : unsigned
{
    top = 1,
    upperRight = 2,
    lowerRight = 4,
    bottom = 8,
    lowerLeft = 16,
    upperLeft = 32,
    middle = 64
};

unsigned patternOf(char c)
{
    switch (c) {
    case '0':
        return top | upperRight | lowerRight | bottom | lowerLeft | upperLeft;
    case '1':
        return upperRight | lowerRight;
    case '2':
        return top | upperRight | middle | lowerLeft | bottom;
    case '3':
        return top | upperRight | middle | lowerRight | bottom;
    case '4':
        return upperLeft | middle | upperRight | lowerRight;
    case '5':
        return top | upperLeft | middle | lowerRight | bottom;
    case '6':
        return top | upperLeft | lowerLeft | bottom | lowerRight | middle;
    case '7':
        return top | upperRight | lowerRight;
    case '8':
        return 127;
    case '9':
        return top | upperLeft | upperRight | middle | lowerRight | bottom;
    case '-':
        return middle;
    case '_':
        return bottom;
    default:
        return 0;
    }
}

// Draws in one colour into an image it only refers to, so the image must outlive it. Columns and
// rectangles go through row(), the one place that clips, and callers may pass coordinates outside
// the image.
struct Canvas
{
    PixelImage& image;
    std::uint32_t color;

    // Both ends are included. A span that ends before it starts draws nothing, which lets bars
    // taper away in very small cells.
    void row(int y, int x1, int x2) const
    {
        if (y < 0 || y >= image.height)
            return;
        x1 = std::max(x1, 0);
        x2 = std::min(x2, image.width - 1);
        for (int x = x1; x <= x2; ++x)
            image.pixels[std::size_t(y) * std::size_t(image.width) + std::size_t(x)] = color;
    }
    void column(int x, int y1, int y2) const
    {
        for (int y = y1; y <= y2; ++y)
            row(y, x, x);
    }
    void rect(int x1, int y1, int x2, int y2) const
    {
        for (int y = y1; y <= y2; ++y)
            row(y, x1, x2);
    }
};

// Builds each bar from lines that lose a pixel at both ends per step inwards, which gives the
// slanted joints. For h = 50 and w = 30, d is 3, and the top bar runs from x + 1..x + 29 in row 0
// to x + 4..x + 26 in row 3.
void drawSegments(const Canvas& c, unsigned pattern, int x, int w, int h)
{
    const int d = w / 10;
    const int t = w / 7;
    const int mid = h / 2;
    for (int k = 0; k <= d; ++k) {
        if (pattern & top)
            c.row(k, x + 1 + k, x + w - 1 - k);
        if (pattern & bottom)
            c.row(h - 1 - k, x + 1 + k, x + w - 1 - k);
        // The middle bar grows up and down from the centre, so it is twice as thick as the top
        // one: rows 21 to 28 for h = 50.
        if (pattern & middle) {
            c.row(mid - 1 - k, x + 1 + k, x + w - 1 - k);
            c.row(mid + k, x + 1 + k, x + w - 1 - k);
        }
    }
    for (int k = 0; k <= t; ++k) {
        if (pattern & upperLeft)
            c.column(x + k, 1 + k, mid - 1 - k);
        if (pattern & lowerLeft)
            c.column(x + k, mid + 1 + k, h - 2 - k);
        if (pattern & upperRight)
            c.column(x + w - k, 1 + k, mid - 1 - k);
        if (pattern & lowerRight)
            c.column(x + w - k, mid + 1 + k, h - 2 - k);
    }
}

} // namespace

// Clears the image, then draws the text in equal cells sized by the image height alone; text too
// wide is cut off, not shrunk. Alignment 0 starts at the left edge, 1 ends at the right, any other
// value centres. With height 100 and width 200, two characters have a pitch of 63 and start at 74
// when right-aligned, at 37 when centred.
void renderLed(PixelImage& image, std::string_view text, int textAlignment, bool showUnlit,
               const LedColors& colors)
{
    const auto argb = [](TColor c) { return 0xFF000000u | colorToRgb(c); };
    std::fill(image.pixels.begin(), image.pixels.end(), argb(colors.back));
    const int h = image.height;
    const int w = h * 6 / 10;
    const int d = w / 10;
    const int t = w / 7;
    // Positions are kept in 64 bits because a long text times the pitch can exceed an int. They
    // are narrowed only after the cells outside the image are ruled out.
    const std::int64_t pitch = w + 3;
    const std::int64_t n = static_cast<std::int64_t>(text.size());
    std::int64_t x0 = 0;
    if (textAlignment == 1)
        x0 = image.width - pitch * n;
    else if (textAlignment != 0)
        x0 = (image.width - pitch * n) / 2;
    const Canvas lit{image, argb(colors.lit)};
    const Canvas unlit{image, argb(colors.unlit)};
    for (std::int64_t i = 0; i < n; ++i) {
        const std::int64_t left = x0 + pitch * i;
        if (left + w < 0)
            continue;
        // Later cells lie still further right, so the loop can end here, while a cell off the left
        // edge is merely skipped.
        if (left >= image.width)
            break;
        const int x = static_cast<int>(left);
        // Unlit bars go first, since drawn later they would cover the lit ones. They also appear
        // behind points and colons.
        if (showUnlit)
            drawSegments(unlit, 127, x, w, h);
        const char ch = text[std::size_t(i)];
        // A point or comma takes a full cell of its own, with a block at its lower right.
        if (ch == '.' || ch == ',') {
            lit.rect(x + w - 2 * t, h - 3 * d, x + w, h - d);
        } else if (ch == ':') {
            const int cx = x + w / 2;
            for (int cy : {h / 4, h - h / 4})
                lit.rect(cx - d, cy - d, cx + d, cy + d);
        } else {
            drawSegments(lit, patternOf(ch), x, w, h);
        }
    }
}

} // namespace flowkit
