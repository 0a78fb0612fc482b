/*
 * Reads back whole frames of the 1280 by 720 window and compares pixels with the colours expected
 * there. The tests set viewOffset or show an image, take a frame and work out positions from one
 * layout: the source starts at viewOffset, and the result starts five pixels to the right of the
 * source's last column. Expected positions therefore depend on the image width, the offset and the
 * cut that a load sets up.
 */
#include "tests/src/app/AppTest.h"

namespace {

using Preview = AppTest;

constexpr ofColor darkSquare{107, 107, 107};
constexpr ofColor lightSquare{157, 157, 157};

ofPixels part(ofPixels pixels, int x, int y, int width, int height) {
    pixels.crop(x, y, width, height);
    return pixels;
}

TEST_F(Preview, TheCheckerFillsTheWindowAndMovesWithTheView) {
    for (const PixelPoint offset : {PixelPoint{640, 0}, {7, -23}, {-3, 645}}) {
        app->viewOffset = offset;
        const ofPixels screen = frame();
        for (int y = 0; y < 720; y += y < 20 || y > 700 ? 1 : 17) {
            for (int x = y > 700 ? 0 : 220; x < 1280; ++x) {
                // Adding 1000 keeps both dividends positive, because integer division rounds
                // towards zero and would make the square at the origin too wide. It adds 200 to
                // each quotient, an even number, so the colours don't swap.
                const bool dark = ((x - offset.x + 1000) / 5 + (y - offset.y + 1000) / 5) % 2 == 0;
                ASSERT_EQ(screen.getColor(x, y), dark ? darkSquare : lightSquare) << x << ", " << y;
            }
        }
    }
}

TEST_F(Preview, SourceAndResultStandSideBySidePixelForPixel) {
    const ofPixels source = noiseImage(301, 16000);
    show(source);
    app->viewOffset = {300, -15000};
    const ofPixels screen = frame();
    EXPECT_TRUE(sameRows(part(screen, 300, 0, 301, 720), 0, source, 15000, 720));
    // The cut takes out 200 rows and puts in 40, so below the strip the result is 160 rows ahead:
    // result row 15000 holds source row 15160. The column is 300 + 301 + 5 = 606.
    EXPECT_TRUE(sameRows(part(screen, 606, 0, 301, 720), 0, source, 15160, 720));
}

TEST_F(Preview, ATranslucentSourceIsBlendedOverTheCheckerOnBothSides) {
    show(plainImage(95, 300, {255, 255, 255, 128}));
    app->viewOffset = {300, 0};
    const ofPixels screen = frame();
    // White at alpha 128 over a dark square gives about 128 + 107 * 127 / 255 = 181. The width of
    // 95 puts the result at column 400, so both sampled pixels lie on dark squares.
    EXPECT_TRUE(colorNear(screen.getColor(301, 1), {181, 181, 181}, 1));
    EXPECT_TRUE(colorNear(screen.getColor(401, 1), {181, 181, 181}, 1));
}

TEST_F(Preview, TheCaptionLiesInADarkBoxJustBelowTheResult) {
    show(noiseImage(400, 500));
    app->viewOffset = {295, 5};
    const ofPixels screen = frame();
    // The result is 500 - 160 = 340 rows high and starts at row 5, so it ends above row 345. The
    // box covers rows 350 to 394.
    EXPECT_EQ(screen.getColor(1099, 349), darkSquare);
    EXPECT_TRUE(colorNear(screen.getColor(1099, 350), {95, 95, 95}, 1));
    EXPECT_TRUE(colorNear(screen.getColor(1099, 394), {95, 95, 95}, 1));
    EXPECT_EQ(screen.getColor(1099, 395), darkSquare);
    for (const int baseline : {367, 385}) {
        int ink = 0;
        for (int x = 700; x < 900; ++x) {
            // The checker gets no brighter than 157, so a red above 240 here comes from the text.
            ink += screen.getColor(x, baseline - 3).r > 240 ? 1 : 0;
        }
        EXPECT_GT(ink, 10) << baseline;
    }
}

TEST_F(Preview, TheOverlayHasCrispLinesAndRoundHandlesAndHighlightsTheHoveredGroup) {
    const ofColor paper{255, 255, 255};
    const ofColor ink{105, 105, 105};
    const ofColor highlight{251, 71, 55};
    show(plainImage(400, 600, paper));
    // A divider switches line smoothing on for good.
    for (const char* effect : {"book", "wave"}) {
        choose(app->effectRadio, effect);
        // An image 400 wide is centred at column 440. The pointer rests on the band's lower edge,
        // row 300 + 100, and both band edges must light up.
        moveTo({440 + 200, 400});
        const ofPixels screen = part(frame(), 440, 0, 400, 600);
        for (int y = 0; y < 600; ++y) {
            const bool onEdge = y == 199 || y == 200 || y == 399 || y == 400;
            const bool onLine = y == 280 || y == 300 || y == 320;
            ASSERT_TRUE(colorNear(screen.getColor(50, y),
                                  onEdge   ? highlight
                                  : onLine ? ink
                                           : paper,
                                  1))
                << effect << ", row " << y;
        }
        for (const PixelPoint inside : {PixelPoint{197, 299}, {200, 302}, {299, 277}, {299, 322}}) {
            EXPECT_TRUE(colorNear(screen.getColor(inside.x, inside.y), ink, 1)) << inside.y;
        }
        for (const PixelPoint corner : {PixelPoint{196, 296}, {203, 303}, {296, 276}, {303, 323}}) {
            EXPECT_EQ(screen.getColor(corner.x, corner.y), paper) << corner.y;
        }
    }
}

} // namespace
