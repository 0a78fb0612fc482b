/*
 * Checks that off-screen buffers get storage, fall back when the driver refuses, and show what was
 * drawn last. Driver faults are simulated by objects that replace a GL function while they are in
 * scope. Results are read back as pixels, and messages through the captured output of the window
 * fixture.
 */
#include "kit/graphics/Fbo.h"
#include "kit/graphics/Drawing.h"
#include "kit/graphics/Gl.h"
#include "tests/support/TestImages.h"
#include "tests/support/WindowTest.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using Fbo = WindowTest;

constexpr ofColor red{255, 0, 0};
constexpr ofColor blue{0, 0, 255};

void fill(ofFbo& buffer, ofColor color) {
    buffer.begin();
    ofSetColor(color);
    ofRect({0, 0, static_cast<float>(buffer.getWidth()), static_cast<float>(buffer.getHeight())});
    buffer.end();
    // The colour outlives the buffer's begin and end and would otherwise tint what is drawn next.
    ofSetColor({});
}

TEST_F(Fbo, StepsDownThroughTheSampleCountsAndStillDraws) {
    // Static, because the replacement must be a plain function pointer and its lambda can
    // therefore capture nothing. It keeps its content if the test is repeated, hence the `clear`.
    static std::vector<int> asked;
    asked.clear();
    const ScopedDriverFault<PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC> noSamples(
        glRenderbufferStorageMultisample,
        [](GLenum, GLsizei samples, GLenum, GLsizei, GLsizei) { asked.push_back(samples); });
    ofFbo buffer;
    buffer.allocate(4, 4, GL_RGBA, 4);
    ASSERT_TRUE(buffer.reserveStorage());
    // The replacement only records the request and creates no storage, so 4 samples fail, then 2,
    // and the buffer ends up without any.
    EXPECT_THAT(asked, testing::ElementsAre(4, 2));
    fill(buffer, red);
    EXPECT_TRUE(rowsAre(contentOf(buffer), 0, 4, red));
}

TEST_F(Fbo, ABufferBeyondTheDriversLimitFailsAndSaysSo) {
    ofFbo buffer;
    buffer.allocate(8, 4 * ofGetMaxImageSide(), GL_RGBA, 0);
    EXPECT_FALSE(buffer.reserveStorage());
    EXPECT_THAT(output.err(), testing::HasSubstr("couldn't get storage"));
    ofPixels pixels;
    EXPECT_FALSE(buffer.getTextureReference().readToPixels(pixels));
}

TEST_F(Fbo, AClearNeedsNoStorageAndShowsOnceThereIsSome) {
    ofFbo buffer;
    {
        // Framebuffers are refused until this block ends, so the clear has to be remembered and
        // carried out when `contentOf` needs the buffer.
        const auto fault = refuseFramebuffers();
        buffer.allocate(4, 4, GL_RGBA, 1000);
        buffer.begin();
        ofClear(blue);
        buffer.end();
    }
    EXPECT_THAT(output.out(), testing::HasSubstr("lowering 1000 samples"));
    EXPECT_EQ(output.err(), "");
    EXPECT_TRUE(rowsAre(contentOf(buffer), 0, 4, blue));
}

TEST_F(Fbo, EveryPartThatIsShownOrReadIsResolvedAfterAChange) {
    ofFbo large;
    ofFbo view;
    large.allocate(100, 100, GL_RGBA, 4);
    view.allocate(10, 10, GL_RGBA, 0);
    ofColor color = red;
    // The view starts in the middle and moves a little, in each direction in turn, then far.
    for (const ofPoint next : {ofPoint{40, 35}, {40, 45}, {35, 40}, {45, 40}}) {
        // The colour changes in each round, so a part that was not brought up to date still shows
        // the old one.
        color = color == red ? blue : red;
        fill(large, color);
        // The second view overlaps the first and is shifted by five pixels, so just a strip of it
        // is new; the third lies far from both.
        for (const ofPoint corner : {ofPoint{40, 40}, next, {90, 90}}) {
            view.begin();
            ofClear({0, 0, 0});
            ofTranslate(-corner.x, -corner.y);
            large.draw(0, 0);
            view.end();
            EXPECT_TRUE(rowsAre(contentOf(view), 0, 10, color)) << corner.x << ", " << corner.y;
        }
        EXPECT_TRUE(rowsAre(contentOf(large), 0, 100, color));
    }
}

} // namespace
