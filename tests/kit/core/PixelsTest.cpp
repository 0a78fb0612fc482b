/*
 * Checks cropping against an untouched copy of the source.
 */
#include "kit/core/Pixels.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

TEST(Pixels, CropKeepsTheRectangleHeldInsideTheImageAndToOnePixelASide) {
    const ofPixels source = noiseImage(7, 5, Opacity::varied);
    const struct {
        // A height of 0 is raised to 1, and 99 x 99 is cut down to the 7 x 5 of the image.
        int x, y, width, height, keptWidth, keptHeight;
    } cases[] = {{2, 1, 3, 2, 3, 2}, {0, 0, 7, 0, 7, 1}, {0, 0, 99, 99, 7, 5}};
    for (const auto& c : cases) {
        // `crop` works in place, so each case needs a fresh copy.
        ofPixels pixels = source;
        pixels.crop(c.x, c.y, c.width, c.height);
        ASSERT_EQ(pixels.getWidth(), c.keptWidth);
        ASSERT_EQ(pixels.getHeight(), c.keptHeight);
        for (int y = 0; y < c.keptHeight; ++y) {
            for (int x = 0; x < c.keptWidth; ++x) {
                EXPECT_EQ(pixels.getColor(x, y), source.getColor(c.x + x, c.y + y));
            }
        }
    }
}
