/*
 * Checks shapes, paths, curves and text by the pixels they leave. `paint` runs a drawing function
 * on a black off-screen canvas and returns its content; `sketch` turns the red channel of that
 * into text, so that an expected picture can be read in the test. Colour, line width and smoothing
 * are set outside the canvas too and carry over from one sketch to the next.
 */
#include "kit/graphics/Drawing.h"
#include "kit/graphics/Fbo.h"
#include "kit/graphics/Path.h"
#include "kit/graphics/Text.h"
#include "tests/support/TestImages.h"
#include "tests/support/WindowTest.h"

#include <functional>
#include <string>

namespace {

class Drawing : public WindowTest {
protected:
    static ofPixels paint(int width, int height, const std::function<void()>& draw) {
        ofFbo canvas;
        canvas.allocate(width, height, GL_RGB, 0);
        canvas.begin();
        ofClear({0, 0, 0});
        draw();
        canvas.end();
        return contentOf(canvas);
    }

    /// The red channel in tenths, with '.' for nothing and '#' for full, a line for each row.
    static std::string sketch(int width, int height, const std::function<void()>& draw) {
        const ofPixels pixels = paint(width, height, draw);
        std::string text;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Adding 12, about half a tenth of 255, rounds to the nearest tenth: 128 gives
                // 1400 / 255 = 5, 51 gives 2 and 255 gives 10, the '#'.
                text += ".123456789#"[(pixels.getColor(x, y).r + 12) * 10 / 255];
            }
            text += '\n';
        }
        return text;
    }
};

TEST_F(Drawing, OutlinesCoverWholePixelsOnceWithOrWithoutSmoothing) {
    const auto draw = [] {
        ofNoFill();
        // Half opaque, so a pixel that two sides of the outline both painted would come out
        // brighter than 5.
        ofSetColor({255, 0, 0, 128});
        ofSetLineWidth(1);
        ofRect({1, 0, 3, 2});
        ofSetLineWidth(2);
        ofLine(1, 5, 5, 5);
    };
    const std::string expected = ".5555.\n.5..5.\n.5555.\n......\n.5555.\n.5555.\n......\n";
    EXPECT_EQ(sketch(6, 7, draw), expected);
    ofEnableSmoothing();
    EXPECT_EQ(sketch(6, 7, draw), expected);
    ofSetLineWidth(1);
    ofSetColor({});
    // A line of width 1 at a whole y fills that row, so one at 1.5 lies between rows 1 and 2 and
    // smoothing gives each of them half.
    EXPECT_EQ(sketch(2, 4, [] { ofLine(0, 1.5, 2, 1.5); }), "..\n55\n55\n..\n");
}

TEST_F(Drawing, APathIsFilledByItsWindingRuleAndStrokedInItsOwnColour) {
    ofPath path;
    // Two squares, one inside the other, drawn in the same direction. The middle pixel is wound
    // twice: a hole by the first rule, filled by the nonzero one.
    for (const float inset : {0.0F, 1.0F}) {
        path.moveTo({inset, inset});
        path.lineTo({3 - inset, inset});
        path.lineTo({3 - inset, 3 - inset});
        path.lineTo({inset, 3 - inset});
        path.close();
    }
    const auto draw = [&path] { path.draw(); };
    EXPECT_EQ(sketch(4, 3, draw), "###.\n#.#.\n###.\n");
    path.setPolyWindingMode(OF_POLY_WINDING_NONZERO);
    path.setFillHexColor(0x80FFFF);
    EXPECT_EQ(sketch(4, 3, draw), "555.\n555.\n555.\n");
    path.setStrokeHexColor(0x33FFFF);
    path.setStrokeWidth(1);
    // The outer outline takes row 0 and columns 0 and 3, the inner one columns 1 and 2 of row 1,
    // so the stroke hides the fill.
    EXPECT_EQ(sketch(5, 2, draw), "2222.\n2222.\n");
}

TEST_F(Drawing, ACurveInAShapePassesThroughItsMiddlePoint) {
    const ofPixels pixels = paint(200, 200, [] {
        ofBeginShape();
        ofVertex({0, 0});
        ofBezierVertex({0, 200}, {200, 200}, {200, 0});
        ofEndShape(false);
    });
    // Halfway along, the curve is at y = (3 * 200 + 3 * 200) / 8 = 150, so row 149 is the last one
    // filled at x = 100.
    EXPECT_EQ(pixels.getColor(100, 149).r, 255);
    EXPECT_EQ(pixels.getColor(100, 150).r, 0);
}

TEST_F(Drawing, TextOfAnyScriptHasItsGlyphsAndBadBytesBecomeAMark) {
    const auto picture = [](const std::string& text) {
        return paint(60, 30, [&] { ofText({"Sans", 16}, text).draw(4, 20); });
    };
    EXPECT_TRUE(sameImage(picture("a\xFFz"), picture("a\uFFFDz")));
    // Rules out that the bad byte is just dropped.
    EXPECT_FALSE(sameImage(picture("a\xFFz"), picture("az")));
    // One solid stroke; the box that stands in for a missing glyph would be as high as a letter.
    const ofPixels one = picture("一");
    EXPECT_TRUE(rowsAre(one, 0, 10, {0, 0, 0}));
    EXPECT_FALSE(rowsAre(one, 10, 8, {0, 0, 0}));
}

} // namespace
