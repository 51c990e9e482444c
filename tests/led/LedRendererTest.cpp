#include "led/LedRenderer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

using namespace flowkit;

namespace {

// The scheme's readout: 285 × 20 pixels, black, bright green, dark green.
constexpr int schemeWidth = 285;
constexpr int schemeHeight = 20;
constexpr int pitch = 15; // w + 3 for w = 12
const LedColors schemeColors{rgbColor(0, 0, 0), rgbColor(0, 255, 0), rgbColor(0, 128, 0)};
constexpr std::uint32_t backPx = 0xFF000000u;
constexpr std::uint32_t litPx = 0xFF00FF00u;
constexpr std::uint32_t unlitPx = 0xFF008000u;

PixelImage render(std::string_view text, int alignment = 0, bool showUnlit = false,
                  int width = schemeWidth, int height = schemeHeight)
{
    PixelImage image;
    image.resize(width, height);
    renderLed(image, text, alignment, showUnlit, schemeColors);
    return image;
}

// Which parts of the cell with left edge x show `color`, sampling one pixel in the middle of
// each: the seven-segment letters a (top), b (upper right), c (lower right), d (bottom),
// e (lower left), f (upper left), g (middle), then "." for the point (its top left pixel,
// which no segment covers) and ":" for the colon (both squares' centres).
std::string cellParts(const PixelImage& image, int x, std::uint32_t color = litPx)
{
    const int h = image.height;
    const int w = h * 6 / 10;
    const int d = w / 10;
    const int t = w / 7;
    const int m = h / 2;
    const int upperBarRow = (m - 1) / 2;     // bars lie on rows 1 .. m − 2
    const int lowerBarRow = (m + h - 1) / 2; // and m + 1 .. h − 2
    struct Sample
    {
        char name;
        int x;
        int y;
    };
    const Sample samples[] = {
        {'a', x + w / 2, 0},     {'b', x + w, upperBarRow},       {'c', x + w, lowerBarRow},
        {'d', x + w / 2, h - 1}, {'e', x, lowerBarRow},           {'f', x, upperBarRow},
        {'g', x + w / 2, m},     {'.', x + w - 2 * t, h - 3 * d},
    };
    std::string parts;
    for (const Sample& s : samples) {
        if (image.pixel(s.x, s.y) == color) {
            parts += s.name;
        }
    }
    if (image.pixel(x + w / 2, h / 4) == color && image.pixel(x + w / 2, h - 1 - h / 4) == color) {
        parts += ':';
    }
    return parts;
}

// The character that lit parts show, as a person reads the readout: the pattern table of
// the readout read backwards; ' ' for an empty cell, '?' for anything else.
char readCell(const PixelImage& image, int x)
{
    static const std::map<std::string, char> glyphs = {
        {"abcdef", '0'}, {"bc", '1'},     {"abdeg", '2'}, {"abcdg", '3'},   {"bcfg", '4'},
        {"acdfg", '5'},  {"acdefg", '6'}, {"abc", '7'},   {"abcdefg", '8'}, {"abcdfg", '9'},
        {"g", '-'},      {"d", '_'},      {".", '.'},     {":", ':'},       {"", ' '},
    };
    const auto it = glyphs.find(cellParts(image, x));
    return it == glyphs.end() ? '?' : it->second;
}

// The characters of the cells whose left edges are x0, x0 + 15, ... as long as the whole
// cell (13 columns) lies inside the image.
std::string readRow(const PixelImage& image, int x0 = 0)
{
    std::string row;
    for (int x = x0; x + 12 < image.width; x += pitch) {
        row += readCell(image, x);
    }
    return row;
}

// Pixel-exact pictures of cells at H = 20, columns x .. x + 12: '#' lit, '+' unlit,
// '.' background.
using Art = std::vector<std::string>;

// clang-format off

const Art eightArt = {
    ".###########.",
    "#.#########.#",
    "##.........##",
    "##.........##",
    "##.........##",
    "##.........##",
    "##.........##",
    "##.........##",
    "#.#########.#",
    ".###########.",
    ".###########.",
    "#.#########.#",
    "##.........##",
    "##.........##",
    "##.........##",
    "##.........##",
    "##.........##",
    "##.........##",
    "#.#########.#",
    ".###########.",
};

// "0": all but the middle; the upper bars end on row 8, the lower start on row 11.
const Art zeroArt = {
    ".###########.",
    "#.#########.#",
    "##.........##",
    "##.........##",
    "##.........##",
    "##.........##",
    "##.........##",
    "##.........##",
    "#...........#",
    ".............",
    ".............",
    "#...........#",
    "##.........##",
    "##.........##",
    "##.........##",
    "##.........##",
    "##.........##",
    "##.........##",
    "#.#########.#",
    ".###########.",
};

// "7": top, upper right, lower right.
const Art sevenArt = {
    ".###########.",
    "..#########.#",
    "...........##",
    "...........##",
    "...........##",
    "...........##",
    "...........##",
    "...........##",
    "............#",
    ".............",
    ".............",
    "............#",
    "...........##",
    "...........##",
    "...........##",
    "...........##",
    "...........##",
    "...........##",
    "............#",
    ".............",
};

const Art dashArt = {
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    "..#########..",
    ".###########.",
    ".###########.",
    "..#########..",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
};

const Art pointArt = {
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    "..........###",
    "..........###",
    "..........###",
};

const Art colonArt = {
    ".............",
    ".............",
    ".............",
    ".............",
    ".....###.....",
    ".....###.....",
    ".....###.....",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".....###.....",
    ".....###.....",
    ".....###.....",
    ".............",
    ".............",
    ".............",
    ".............",
};

const Art emptyArt(20, ".............");

// "1" with showUnlit: the upper and lower right bars lit, the other five unlit.
const Art oneUnlitArt = {
    ".+++++++++++.",
    "+.+++++++++.#",
    "++.........##",
    "++.........##",
    "++.........##",
    "++.........##",
    "++.........##",
    "++.........##",
    "+.+++++++++.#",
    ".+++++++++++.",
    ".+++++++++++.",
    "+.+++++++++.#",
    "++.........##",
    "++.........##",
    "++.........##",
    "++.........##",
    "++.........##",
    "++.........##",
    "+.+++++++++.#",
    ".+++++++++++.",
};

// "." with showUnlit: all seven segments unlit, the point lit over them.
const Art pointUnlitArt = {
    ".+++++++++++.",
    "+.+++++++++.+",
    "++.........++",
    "++.........++",
    "++.........++",
    "++.........++",
    "++.........++",
    "++.........++",
    "+.+++++++++.+",
    ".+++++++++++.",
    ".+++++++++++.",
    "+.+++++++++.+",
    "++.........++",
    "++.........++",
    "++.........++",
    "++.........++",
    "++.........++",
    "++........###",
    "+.++++++++###",
    ".+++++++++###",
};

// clang-format on

std::uint32_t artPixel(char c)
{
    return c == '#' ? litPx : c == '+' ? unlitPx : backPx;
}

char pixelArt(std::uint32_t p)
{
    return p == litPx ? '#' : p == unlitPx ? '+' : p == backPx ? '.' : '?';
}

// The 13 × 20 pixels of the cell at x as art (columns outside the image as '?').
Art cellArt(const PixelImage& image, int x)
{
    Art art;
    for (int y = 0; y < image.height; ++y) {
        std::string row;
        for (int c = 0; c <= 12; ++c) {
            row += pixelArt(image.pixel(x + c, y));
        }
        art.push_back(row);
    }
    return art;
}

// The whole image a row of cells gives, built from art: cell i at x0 + 15 i.
PixelImage imageFromArt(const std::vector<const Art*>& cells, int x0 = 0, int width = schemeWidth)
{
    PixelImage image;
    image.resize(width, schemeHeight);
    std::fill(image.pixels.begin(), image.pixels.end(), backPx);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int x = x0 + pitch * static_cast<int>(i);
        for (int y = 0; y < schemeHeight; ++y) {
            for (int c = 0; c <= 12; ++c) {
                if (x + c >= 0 && x + c < width) {
                    image.pixels[static_cast<std::size_t>(y * width + x + c)] = artPixel(
                        (*cells[i])[static_cast<std::size_t>(y)][static_cast<std::size_t>(c)]);
                }
            }
        }
    }
    return image;
}

bool allBackground(const PixelImage& image)
{
    for (std::uint32_t p : image.pixels) {
        if (p != backPx) {
            return false;
        }
    }
    return true;
}

// Number of pixels that differ; the images must have the same size.
int differingPixels(const PixelImage& a, const PixelImage& b)
{
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    if (a.pixels.size() != b.pixels.size()) {
        return -1;
    }
    int n = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        n += a.pixels[i] != b.pixels[i];
    }
    return n;
}

// ---- Patterns and geometry ----

TEST(LedPattern, DigitsDashUnderscorePointAndColonLightTheirSegmentsOthersNothing)
{
    EXPECT_EQ(ledPattern('8'), ledAllSegments);
    EXPECT_EQ(ledPattern('1'), ledUpperRight | ledLowerRight);
    EXPECT_EQ(ledPattern('-'), ledMiddle);
    EXPECT_EQ(ledPattern('_'), ledBottom);
    EXPECT_EQ(ledPattern('.'), ledPoint);
    EXPECT_EQ(ledPattern(','), ledPoint);
    EXPECT_EQ(ledPattern(':'), ledColon);
    for (unsigned char c : std::string(" E+e\x01\t\x7f\xc0\xff")) {
        EXPECT_EQ(ledPattern(c), 0) << int(c);
    }
    EXPECT_EQ(ledPattern('\0'), 0);
}

TEST(LedLayout, SchemeReadoutHoldsExactlyNineteenCells)
{
    const LedLayout g = ledLayout(285, 20, 19, 0);
    EXPECT_EQ(g.w, 12);
    EXPECT_EQ(g.d, 1);
    EXPECT_EQ(g.t, 1);
    EXPECT_EQ(g.pitch, 15);
    EXPECT_EQ(g.first, 0u);
    EXPECT_EQ(g.count, 19u);
    EXPECT_EQ(g.firstLeft, 0);
    // The 20th cell would start at 285, outside.
    EXPECT_EQ(ledLayout(285, 20, 23, 0).count, 19u);
    // One pixel more and the 20th cell shows its first column.
    EXPECT_EQ(ledLayout(286, 20, 23, 0).count, 20u);
}

TEST(LedLayout, FirstCellForTheThreeAlignments)
{
    // 1: W − p·n; the last cell ends at W − 3.
    LedLayout g = ledLayout(285, 20, 3, 1);
    EXPECT_EQ(g.first, 0u);
    EXPECT_EQ(g.firstLeft, 240);
    g = ledLayout(285, 20, 23, 1);
    EXPECT_EQ(g.first, 4u);
    EXPECT_EQ(g.count, 19u);
    EXPECT_EQ(g.firstLeft, 0);
    // Centred: (W − p·n) div 2, truncating toward zero.
    g = ledLayout(285, 20, 3, 2);
    EXPECT_EQ(g.firstLeft, 120);
    g = ledLayout(286, 20, 1, -7);
    EXPECT_EQ(g.firstLeft, 135); // 271 div 2
    g = ledLayout(285, 20, 20, 2);
    EXPECT_EQ(g.first, 0u);
    EXPECT_EQ(g.firstLeft, -7); // −15 div 2 is −7, not −8
    EXPECT_EQ(g.count, 20u);
    g = ledLayout(285, 20, 22, 2);
    EXPECT_EQ(g.first, 1u); // x0 = −22: cell 0 ends at −10, cell 1 at −7 + 12 = 5
    EXPECT_EQ(g.firstLeft, -7);
}

// The layout against the plain formulas of the readout, for every small case.
TEST(LedLayout, MatchesTheFormulasForSmallSizes)
{
    for (int h = -1; h <= 40; h += 3) {
        for (int width = -1; width <= 70; ++width) {
            for (std::size_t n = 0; n <= 30; ++n) {
                for (int alignment : {0, 1, 2, -1}) {
                    const std::int64_t W = std::max(width, 0);
                    const std::int64_t w = std::max(h, 0) * 6 / 10;
                    const std::int64_t p = w + 3;
                    const std::int64_t pn = p * static_cast<std::int64_t>(n);
                    const std::int64_t x0 = alignment == 0   ? 0
                                            : alignment == 1 ? W - pn
                                                             : (W - pn) / 2;
                    std::vector<std::size_t> visible;
                    for (std::size_t i = 0; i < n; ++i) {
                        const std::int64_t x = x0 + p * static_cast<std::int64_t>(i);
                        if (h > 0 && W > 0 && x + w >= 0 && x <= W - 1) {
                            visible.push_back(i);
                        }
                    }
                    const LedLayout g = ledLayout(width, h, n, alignment);
                    SCOPED_TRACE("h " + std::to_string(h) + " width " + std::to_string(width) +
                                 " n " + std::to_string(n) + " alignment " +
                                 std::to_string(alignment));
                    ASSERT_EQ(g.count, visible.size());
                    if (!visible.empty()) {
                        ASSERT_EQ(g.first, visible.front());
                        ASSERT_EQ(g.firstLeft, x0 + p * static_cast<std::int64_t>(g.first));
                    }
                }
            }
        }
    }
}

// Wide enough for every product of a size and a length: 128 bits where size_t has 64, 64
// bits where it has 32 (i386, whose compiler has no 128-bit type).
#if defined(__SIZEOF_INT128__)
using Wide = __int128;
#else
static_assert(sizeof(std::size_t) == 4);
using Wide = std::int64_t;
#endif

std::string text(Wide v)
{
    if (v == 0) {
        return "0";
    }
    const bool negative = v < 0;
    std::string digits;
    for (; v != 0; v /= 10) {
        const int digit = static_cast<int>(v % 10);
        digits.insert(digits.begin(), static_cast<char>('0' + (negative ? -digit : digit)));
    }
    return negative ? "-" + digits : digits;
}

// Huge sizes and lengths against the same formulas in 128 bits: nothing overflows.
TEST(LedLayout, HugeSizesAndLengthsAreExact)
{
    const std::size_t lengths[] = {1,
                                   2,
                                   19,
                                   100000,
                                   1u << 31,
                                   (1u << 31) + 1,
                                   std::size_t(1)
                                       << (std::numeric_limits<std::size_t>::digits - 24),
                                   SIZE_MAX / 2,
                                   SIZE_MAX - 1,
                                   SIZE_MAX};
    const int sizes[] = {1, 2, 19, 285, 1000, 1 << 20, INT_MAX - 1, INT_MAX};
    for (int width : sizes) {
        for (int h : sizes) {
            for (std::size_t n : lengths) {
                for (int alignment : {0, 1, 2}) {
                    const Wide W = width;
                    const Wide w = Wide(h) * 6 / 10;
                    const Wide p = w + 3;
                    const Wide pn = p * Wide(n);
                    const Wide x0 = alignment == 0 ? 0 : alignment == 1 ? W - pn : (W - pn) / 2;
                    // first visible cell: the smallest i with x0 + p·i + w >= 0
                    Wide first = 0;
                    if (x0 + w < 0) {
                        first = (-(x0 + w) + p - 1) / p;
                    }
                    Wide last = (W - 1 - x0) / p; // x0 <= W - 1 whenever a cell is visible
                    if (W - 1 - x0 < 0) {
                        last = -1;
                    }
                    if (last > Wide(n) - 1) {
                        last = Wide(n) - 1;
                    }
                    const Wide count = last >= first ? last - first + 1 : 0;
                    const LedLayout g = ledLayout(width, h, n, alignment);
                    SCOPED_TRACE("h " + std::to_string(h) + " width " + std::to_string(width) +
                                 " n " + std::to_string(n) + " alignment " +
                                 std::to_string(alignment));
                    ASSERT_EQ(text(g.w), text(w));
                    ASSERT_EQ(text(g.count), text(count));
                    if (count > 0) {
                        ASSERT_EQ(text(g.first), text(first));
                        ASSERT_EQ(text(g.firstLeft), text(x0 + p * first));
                    }
                }
            }
        }
    }
}

// ---- The look of the cells (H = 20) ----

TEST(LedRenderer, EightIsAllSevenSegmentsWithMitredCorners)
{
    const PixelImage image = render("8");
    EXPECT_EQ(cellArt(image, 0), eightArt);
    EXPECT_EQ(cellParts(image, 0), "abcdefg");
}

TEST(LedRenderer, PointAndCommaAreTheSameRectangle)
{
    EXPECT_EQ(cellArt(render("."), 0), pointArt);
    EXPECT_EQ(cellArt(render(","), 0), pointArt);
    EXPECT_EQ(cellParts(render("."), 0), ".");
}

TEST(LedRenderer, ColonIsTwoSquaresOnTheCentreColumn)
{
    EXPECT_EQ(cellArt(render(":"), 0), colonArt);
    EXPECT_EQ(cellParts(render(":"), 0), ":");
}

TEST(LedRenderer, EveryPatternReadsBack)
{
    const std::string text = "0123456789-_.,:";
    const PixelImage image = render(text);
    EXPECT_EQ(readRow(image), "0123456789-_..:    ");
    const std::vector<std::string> parts = {
        "abcdef",  "bc",     "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc",
        "abcdefg", "abcdfg", "g",     "d",     ".",    ".",     ":",
    };
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(cellParts(image, pitch * static_cast<int>(i)), parts[i]) << text[i];
    }
}

// ---- The readout's edge cases ----

TEST(LedRenderer, InitialDashesFillTheReadoutExactly)
{
    const PixelImage image = render("-------------------");
    EXPECT_EQ(readRow(image), "-------------------");
    const std::vector<const Art*> cells(19, &dashArt);
    EXPECT_EQ(differingPixels(image, imageFromArt(cells)), 0);
    // The two gap columns after every cell, the last two columns included, stay background.
    for (int x = 13; x < schemeWidth; x += pitch) {
        for (int y = 0; y < schemeHeight; ++y) {
            EXPECT_EQ(image.pixel(x, y), backPx);
            EXPECT_EQ(image.pixel(x + 1, y), backPx);
        }
    }
    // The last cell's middle reaches column 270 + 11.
    EXPECT_EQ(image.pixel(281, 9), litPx);
    EXPECT_EQ(image.pixel(282, 9), backPx);
}

TEST(LedRenderer, ResultOfHundredFillsAllNineteenCells)
{
    const std::string text = "0.00499999997514887";
    ASSERT_EQ(text.size(), 19u);
    const PixelImage image = render(text);
    EXPECT_EQ(readRow(image), text);
    EXPECT_EQ(cellArt(image, 0 * pitch), zeroArt);
    EXPECT_EQ(cellArt(image, 1 * pitch), pointArt);
    EXPECT_EQ(cellArt(image, 18 * pitch), sevenArt);
}

TEST(LedRenderer, LongResultIsCutAfterNineteenCells)
{
    const std::string text = "0.000000499999999502977";
    ASSERT_EQ(text.size(), 23u);
    const PixelImage image = render(text);
    EXPECT_EQ(readRow(image), "0.00000049999999950");
    // Exactly the picture of the first 19 characters: the rest leaves no pixel.
    EXPECT_EQ(differingPixels(image, render(text.substr(0, 19))), 0);
}

TEST(LedRenderer, RightAlignmentLosesTheFirstCharacters)
{
    const std::string text = "0.000000499999999502977";
    const PixelImage image = render(text, 1);
    EXPECT_EQ(readRow(image), "0000499999999502977");
    EXPECT_EQ(differingPixels(image, render(text.substr(4), 0)), 0);
}

TEST(LedRenderer, RightAlignmentEndsTwoPixelsShortOfTheEdge)
{
    const PixelImage image = render("8-8", 1);
    EXPECT_EQ(readRow(image, 240), "8-8");
    EXPECT_EQ(differingPixels(image, imageFromArt({&eightArt, &dashArt, &eightArt}, 240)), 0);
    EXPECT_EQ(image.pixel(282, 5), litPx);
    EXPECT_EQ(image.pixel(283, 5), backPx);
    EXPECT_EQ(image.pixel(284, 5), backPx);
}

TEST(LedRenderer, AnyOtherAlignmentCentres)
{
    for (int alignment : {2, -1, 3, INT_MIN, INT_MAX}) {
        const PixelImage image = render("8-8", alignment);
        EXPECT_EQ(differingPixels(image, imageFromArt({&eightArt, &dashArt, &eightArt}, 120)), 0)
            << alignment;
    }
}

TEST(LedRenderer, CentringTruncatesTowardZero)
{
    // 20 cells: (285 − 300) div 2 = −7; cell 0 shows its columns 7 .. 12 at 0 .. 5.
    const std::string text(20, '8');
    const PixelImage image = render(text, 2);
    std::vector<const Art*> cells(20, &eightArt);
    EXPECT_EQ(differingPixels(image, imageFromArt(cells, -7)), 0);
    EXPECT_EQ(image.pixel(5, 5), litPx);                // right bar of cell 0
    EXPECT_EQ(image.pixel(7, 5), backPx);               // gap
    EXPECT_EQ(image.pixel(8, 5), litPx);                // left bar of cell 1
    EXPECT_EQ(readRow(image, 8), std::string(18, '8')); // the 20th cell, at 278, is cut
    EXPECT_EQ(image.pixel(278, 5), litPx);              // its upper left bar
    EXPECT_EQ(image.pixel(284, 0), litPx);              // its top, cut at the edge
}

TEST(LedRenderer, EmptyTextBlanksTheImage)
{
    PixelImage image = render("88888888888888888888");
    renderLed(image, "", 0, false, schemeColors);
    EXPECT_TRUE(allBackground(image));
    renderLed(image, "", 1, true, schemeColors);
    EXPECT_TRUE(allBackground(image));
    renderLed(image, std::string_view(), 2, true, schemeColors);
    EXPECT_TRUE(allBackground(image));
}

TEST(LedRenderer, NegativeValueStartsWithAMiddleSegmentCell)
{
    EXPECT_EQ(readRow(render("-0.5")), "-0.5               ");
}

TEST(LedRenderer, CharactersWithoutPatternLeaveEmptyCells)
{
    const std::string text = std::string("1E2+3 4e\xc0") + '\0' + "\x01\t5";
    const PixelImage image = render(text);
    EXPECT_EQ(readRow(image), "1 2 3 4     5      ");
    for (int cell : {1, 3, 5, 7, 8, 9, 10, 11}) {
        EXPECT_EQ(cellArt(image, pitch * cell), emptyArt) << cell;
    }
}

TEST(LedRenderer, ShowUnlitDrawsAllSegmentsUnderTheLitOnes)
{
    const PixelImage image = render("1.E", 0, true);
    EXPECT_EQ(cellArt(image, 0), oneUnlitArt);
    EXPECT_EQ(cellParts(image, 0, litPx), "bc");
    EXPECT_EQ(cellParts(image, 0, unlitPx), "adefg");
    EXPECT_EQ(cellArt(image, pitch), pointUnlitArt);
    EXPECT_EQ(cellParts(image, 2 * pitch, litPx), "");
    EXPECT_EQ(cellParts(image, 2 * pitch, unlitPx), "abcdefg");
    // The unlit layer is the shape of an "8".
    Art eightUnlit = eightArt;
    for (std::string& row : eightUnlit) {
        for (char& c : row) {
            c = c == '#' ? '+' : c;
        }
    }
    EXPECT_EQ(cellArt(image, 2 * pitch), eightUnlit);
    // Cells beyond the text stay background.
    EXPECT_EQ(cellArt(image, 3 * pitch), emptyArt);
    // An "8" covers every unlit pixel.
    EXPECT_EQ(cellArt(render("8", 0, true), 0), eightArt);
}

TEST(LedRenderer, ColoursComeFromTheEncoding)
{
    PixelImage image;
    image.resize(30, 20);
    renderLed(image, "8", 0, true,
              LedColors{rgbColor(1, 2, 3), rgbColor(0xAB, 0xCD, 0xEF), clWindow});
    EXPECT_EQ(image.pixel(14, 0), 0xFF010203u);
    EXPECT_EQ(image.pixel(6, 0), 0xFFABCDEFu);
    renderLed(image, "1", 0, true, LedColors{clBtnFace, rgbColor(255, 0, 0), clWindow});
    EXPECT_EQ(image.pixel(14, 0), 0xFFF0F0F0u);
    EXPECT_EQ(image.pixel(6, 0), 0xFFFFFFFFu);
    EXPECT_EQ(image.pixel(12, 5), 0xFFFF0000u);
}

TEST(LedRenderer, ImageWithoutItsPixelsIsResizedFirst)
{
    PixelImage image;
    image.width = 30;
    image.height = 20;
    renderLed(image, "8", 0, false, schemeColors);
    ASSERT_EQ(image.pixels.size(), 600u);
    EXPECT_EQ(cellParts(image, 0), "abcdefg");

    PixelImage negative;
    negative.width = -3;
    negative.height = 20;
    renderLed(negative, "8", 0, false, schemeColors);
    EXPECT_EQ(negative.width, 0);
    EXPECT_TRUE(negative.pixels.empty());
}

// ---- Sizes, lengths and bytes of every kind ----

TEST(LedRenderer, HundredThousandCharactersRenderOnlyTheVisibleCells)
{
    std::string digits(100000, ' ');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        digits[i] = static_cast<char>('0' + i % 10);
    }
    EXPECT_EQ(readRow(render(digits, 0)), "0123456789012345678");
    // The last 19: 99981 .. 99999.
    EXPECT_EQ(readRow(render(digits, 1)), "1234567890123456789");
    // Centred: x0 = (285 − 1,500,000) div 2 = −749857; cell 49990 is at −7, 49991 at 8,
    // and 50008 at 263 is the last whole one.
    EXPECT_EQ(readRow(render(digits, 2), 8), "123456789012345678");
    EXPECT_EQ(readRow(render(std::string(100001, '8'), 2), 0), std::string(19, '8'));
}

TEST(LedRenderer, EveryByteRendersWithoutHarm)
{
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        bytes += static_cast<char>(i);
    }
    for (int alignment : {0, 1, 2}) {
        for (bool showUnlit : {false, true}) {
            const PixelImage image = render(bytes, alignment, showUnlit);
            EXPECT_EQ(image.pixels.size(), 285u * 20u);
        }
    }
    // Bytes 40 .. 58: "()*+,-./0123456789:"; the comma shows as a point.
    EXPECT_EQ(readRow(render(bytes.substr(40))), "    .-. 0123456789:");
}

// For every height (and so every w, d and t), every glyph stays inside its cell, the gap
// columns stay background, and an "8" is mirror-symmetric left to right (and top to bottom
// for an even height).
TEST(LedRenderer, EveryHeightStaysInItsCellsAndIsSymmetric)
{
    for (int h = 0; h <= 80; ++h) {
        const int w = h * 6 / 10;
        const int p = w + 3;
        const int width = 4 * p + 5;
        const PixelImage image = render("8.:_", 0, true, width, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool inCell = x % p <= w && x < 4 * p;
                if (!inCell) {
                    ASSERT_EQ(image.pixel(x, y), backPx) << "h " << h << " x " << x << " y " << y;
                }
            }
        }
        const PixelImage eight = render("8", 0, false, p, h);
        for (int y = 0; y < h; ++y) {
            for (int c = 0; c <= w; ++c) {
                ASSERT_EQ(eight.pixel(c, y), eight.pixel(w - c, y)) << "h " << h;
                if (h % 2 == 0) {
                    ASSERT_EQ(eight.pixel(c, y), eight.pixel(c, h - 1 - y)) << "h " << h;
                }
            }
        }
        if (h >= 10) {
            EXPECT_EQ(cellParts(eight, 0), "abcdefg") << "h " << h;
        }
    }
}

TEST(LedRenderer, TinyAndEmptyImages)
{
    for (int width : {0, 1, 2, 3}) {
        for (int h : {0, 1, 2, 3}) {
            const PixelImage image = render("8.:8", 2, true, width, h);
            EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(width * h));
        }
    }
}

TEST(LedRenderer, TallNarrowImageClipsWithoutOverflow)
{
    // H = 1,000,000: w = 600,000; only the first two columns of the cell are in the image.
    const PixelImage image = render("8", 0, false, 2, 1000000);
    EXPECT_EQ(image.pixel(0, 0), backPx);
    EXPECT_EQ(image.pixel(1, 0), litPx); // top, row 0 starts at x + 1
    EXPECT_EQ(image.pixel(0, 1), litPx); // upper left bar
    EXPECT_EQ(image.pixel(1, 250000), litPx);
    EXPECT_EQ(image.pixel(0, 499999), backPx); // the middle's centre row starts at x + 1
    EXPECT_EQ(image.pixel(1, 499999), litPx);
    // Right alignment puts the right bars into a narrow image.
    // x0 = 4 − 600,003, so the right bars lie on columns x0 + w = 1 and 0.
    const PixelImage right = render("1", 1, false, 4, 1000000);
    EXPECT_EQ(right.pixel(0, 5000), litPx);
    EXPECT_EQ(right.pixel(1, 5000), litPx);
}

} // namespace
