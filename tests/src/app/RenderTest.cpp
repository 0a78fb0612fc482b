/*
 * Checks the composed output pixel by pixel: the rows kept above and below the cut, and the strip
 * that each effect puts between them. A Cut holds the centre row, half the height of the removed
 * band and half the height of the strip. With centre 150, halves 100 and 20 and 300 source rows,
 * the result has 140 rows, and rows 50 to 89 are the strip. Composing happens on demand, so a
 * field written directly shows in the result only after needsRender is set or the cut is applied
 * anew.
 */
#include "kit/graphics/Gl.h"
#include "tests/src/app/AppTest.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Render = AppTest;

TEST_F(Render, KeptRowsAreTheSourcesByteForByteUnderEveryEffect) {
    const int limit = ofGetMaxImageSide();
    // The cuts cover the limits: bands that touch the top or the bottom, a band that leaves one
    // row of 301, one that swallows the whole image, and strips that are empty or as high as the
    // band. Two images reach the largest allowed side.
    const struct {
        ImageSize size;
        std::vector<Cut> cuts;
    } cases[] = {
        {{64, 300}, {{150, 100, 20}, {150, 40, 0}, {150, 40, 40}, {150, 40, 1}}},
        {{101, 301}, {{10, 10, 3}, {291, 10, 10}, {150, 150, 7}}},
        {{1, 20}, {{10, 10, 0}, {10, 10, 10}}},
        {{7, limit}, {{limit - 200, 77, 20}, {5000, 4001, 33}}},
        {{limit, 31}, {{15, 10, 4}}},
    };
    for (const auto& [size, cuts] : cases) {
        const ofPixels source = noiseImage(size.width, size.height, Opacity::varied);
        show(source);
        for (const char* effect : {"none", "book", "three dots", "wave"}) {
            choose(app->effectRadio, effect);
            for (const Cut wanted : cuts) {
                setCut(wanted);
                EXPECT_TRUE(keepsRowsOf(source)) << effect << ", width " << size.width;
            }
        }
    }
}

TEST_F(Render, TheOutputIsComposedOnlyWhenStaleAndTheCaptionWithIt) {
    app->needsRender = true;
    app->update();
    // Without an image the request must stay pending, or the first one loaded might never be
    // composed.
    EXPECT_TRUE(app->needsRender);
    EXPECT_EQ(app->sizeText, "");

    show(noiseImage(80, 3000));
    const ofPixels book = result();
    // Writing the field bypasses the radio button, so nothing marks the output as stale and the
    // old picture must come back.
    app->effect = EFFECT_NONE;
    EXPECT_TRUE(sameImage(result(), book));
    app->needsRender = true;
    EXPECT_TRUE(rowsAre(result(), 1400, 40, transparent));
    // 3000 - 200 + 40 = 2840.
    EXPECT_EQ(app->sizeText, "original size: 80 x 3000\noutput size: 80 x 2840\n");
}

/// The fold's upper half in a strip of 40 rows: where its vertex rows lie and how bright they are.
constexpr std::array foldRows{0.0,   3.38,  6.69,  9.79,  12.57, 14.94,
                              16.85, 18.26, 19.21, 19.76, 20.0};
constexpr std::array foldLight{1.0, .995, .963, .883, .751, .583, .402, .239, .114, .036, 0.0};

TEST_F(Render, TheBookFoldShadesTheColourByDepthAndLeavesAlphaAlone) {
    show(plainImage(9, 600, {200, 100, 50, 128}));
    for (const float alpha : {1.0F, 0.5F, 0.0F}) {
        app->alpha = alpha;
        setCut({300, 200, 200});
        const ofPixels pixels = result();
        for (int row = 0; row < 200; ++row) {
            // The strip has 400 rows, ten times the table's 40, and a pixel is sampled at its
            // centre. Depth runs from 0.05 to 19.95, strictly inside the table, so both neighbours
            // exist. Row 99 has depth 9.95, between 9.79 and 12.57.
            const double depth = (row + 0.5) / 10;
            const auto next =
                std::upper_bound(foldRows.begin(), foldRows.end(), depth) - foldRows.begin();
            const double share =
                (depth - foldRows[next - 1]) / (foldRows[next] - foldRows[next - 1]);
            // Alpha scales the darkening and not the light. For row 99 the table gives about
            // 0.875, so at alpha 1 a red of 200 becomes 175, and at alpha 0 it stays 200.
            const double light =
                1 - alpha * (1 - std::lerp(foldLight[next - 1], foldLight[next], share));
            const auto lit = [light](int value) {
                return static_cast<unsigned char>(std::lround(value * light));
            };
            for (const int y : {100 + row, 499 - row}) {
                ASSERT_TRUE(colorNear(pixels.getColor(4, y), {lit(200), lit(100), lit(50), 128}, 1))
                    << "row " << y << " with alpha " << alpha;
            }
        }
    }
}

// Every source row carries its own number as its grey value, which is why the height stays below
// 256. With shading off, a result pixel tells which source row it came from.
TEST_F(Render, TheBookFoldShowsAnEqualShareOfTheBandBetweenItsVertexRows) {
    ofPixels source = plainImage(1, 250, {});
    for (int y = 0; y < 250; ++y) {
        source.setColor(0, y, {static_cast<unsigned char>(y)});
    }
    show(source);
    app->alpha = 0;
    setCut({125, 100, 100});
    const ofPixels pixels = result();
    // Nearer the middle, one row of the strip spans more source rows than a step holds.
    for (int step = 0; step < 8; ++step) {
        // Half the strip is 100 rows, five times the table's 20, and each of the ten steps takes
        // 10 source rows. Step 3 starts at 9.79 * 5, row 48 of the strip, and must show source row
        // 25 + 30 = 55.
        const int offset = static_cast<int>(foldRows[step] * 5);
        EXPECT_NEAR(pixels.getColor(0, 25 + offset).r, 25 + 10 * step, 1) << step;
        EXPECT_NEAR(pixels.getColor(0, 224 - offset).r, 224 - 10 * step, 1) << step;
    }
}

TEST_F(Render, ThreeBlackDotsSitInTheMiddleOfATransparentStrip) {
    choose(app->effectRadio, "three dots");
    for (const int width : {100, 101}) {
        show(noiseImage(width, 300));
        const ofPixels pixels = result();
        // Rows 50 to 66 and 73 to 89 are empty, which leaves six rows for the dots.
        EXPECT_TRUE(rowsAre(pixels, 50, 17, transparent));
        EXPECT_TRUE(rowsAre(pixels, 73, 17, transparent));
        for (const int x : {39, 50, 61}) {
            EXPECT_EQ(pixels.getColor(x, 70), (ofColor{0, 0, 0, 255})) << x;
            EXPECT_EQ(pixels.getColor(x + 5, 70), transparent) << x;
        }
        for (int x = 0; x < width; ++x) {
            // Turning the strip by half a circle maps row 68 to row 71 and must give the same
            // picture, for even and odd widths alike.
            EXPECT_TRUE(colorNear(pixels.getColor(x, 68), pixels.getColor(width - 1 - x, 71), 2))
                << x;
        }
    }
}

} // namespace
