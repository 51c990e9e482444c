/*
 * Checks two rules of the bitmap: resize fills a row-by-row array with opaque black, a negative
 * size counting as zero, and pixel answers 0 for coordinates outside it.
 */
#include "core/PixelImage.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

using namespace flowkit;

TEST(PixelImage, ResizeGivesOpaqueBlackPixelsRowByRow)
{
    PixelImage image;
    image.resize(3, 2);
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    ASSERT_EQ(image.pixels.size(), 6u);
    for (std::uint32_t p : image.pixels) {
        EXPECT_EQ(p, 0xFF000000u);
    }
    // Row 1 of a three-wide image starts at index 3, so x = 2 is index 5; the swapped (1, 2) asks
    // for row 2, past the last.
    image.pixels[1 * 3 + 2] = 0xFF123456u;
    EXPECT_EQ(image.pixel(2, 1), 0xFF123456u);
    EXPECT_EQ(image.pixel(1, 2), 0u);
}

TEST(PixelImage, NegativeSizesCountAsZero)
{
    PixelImage image;
    image.resize(-5, 10);
    EXPECT_EQ(image.width, 0);
    EXPECT_EQ(image.height, 10);
    EXPECT_TRUE(image.pixels.empty());
    image.resize(4, INT_MIN);
    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.height, 0);
    EXPECT_TRUE(image.pixels.empty());
}

TEST(PixelImage, PixelOutsideTheImageIsZero)
{
    PixelImage image;
    image.resize(4, 3);
    EXPECT_EQ(image.pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(image.pixel(3, 2), 0xFF000000u);
    EXPECT_EQ(image.pixel(-1, 0), 0u);
    EXPECT_EQ(image.pixel(0, -1), 0u);
    EXPECT_EQ(image.pixel(4, 0), 0u);
    EXPECT_EQ(image.pixel(0, 3), 0u);
    // An index formed from these would overflow int, so the bounds must be tested first.
    EXPECT_EQ(image.pixel(INT_MIN, INT_MAX), 0u);
    EXPECT_EQ(image.pixel(INT_MAX, INT_MIN), 0u);
}
