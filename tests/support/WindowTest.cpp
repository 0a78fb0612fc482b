/*
 * Opens a window for each test, feeds it mouse events through ofEvents() and reads back what was
 * drawn. SetUp must succeed before the helpers are of use, and the destructor looks for GL errors
 * before it closes the window.
 */
#include "tests/support/WindowTest.h"

#include "kit/core/Log.h"
#include "kit/graphics/Gl.h"
#include "kit/graphics/Texture.h"
#include "kit/window/Runner.h"
#include "kit/window/Window.h"

#include <gmock/gmock.h>

#include <algorithm>

void WindowTest::SetUp() {
    opened = ofSetupOpenGL(1280, 720, OF_WINDOW);
    // A fatal failure in SetUp makes gtest skip the test body, so no test draws without a context.
    ASSERT_TRUE(opened) << output.err();
}

WindowTest::~WindowTest() {
    // glGetError needs a current context, so it is asked just when a window opened and before that
    // window closes.
    if (opened) {
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
        EXPECT_THAT(output.err(), testing::Not(testing::HasSubstr("OpenGL error")));
    }
    ofCloseWindow();
    ofSetLogLevel(OF_LOG_NOTICE);
}

ofPixels WindowTest::frame() {
    ofGetWindow().renderFrame();
    ofTexture copy;
    ofPixels pixels;
    EXPECT_TRUE(copy.loadScreenData(ofGetWidth(), ofGetHeight()) && copy.readToPixels(pixels));
    // GL counts rows from the bottom, so they are swapped in pairs: 0 with 719 down to 359 with
    // 360 at 720 rows. An odd middle row stays put.
    for (int top = 0, bottom = pixels.getHeight() - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(pixels.getRow(top), pixels.getRow(top + 1), pixels.getRow(bottom));
    }
    return pixels;
}

ofPixels WindowTest::contentOf(ofFbo& buffer) {
    ofPixels pixels;
    EXPECT_TRUE(buffer.getTextureReference().readToPixels(pixels));
    return pixels;
}

void WindowTest::moveTo(ofPoint point) {
    ofNotifyEvent(ofEvents().mouseMoved, {point});
}

void WindowTest::press(ofPoint point, ofMouseButton button) {
    ofNotifyEvent(ofEvents().mousePressed, {point, button});
}

void WindowTest::dragTo(ofPoint point) {
    ofNotifyEvent(ofEvents().mouseDragged, {point});
}

void WindowTest::release(ofPoint point, ofMouseButton button) {
    ofNotifyEvent(ofEvents().mouseReleased, {point, button});
}

void WindowTest::drag(ofPoint from, ofPoint to, ofMouseButton button) {
    moveTo(from);
    press(from, button);
    dragTo(to);
    release(to, button);
}

void WindowTest::click(ofPoint point) {
    moveTo(point);
    press(point);
    release(point);
}

ofPoint WindowTest::centreOf(const ofRectangle& box) {
    return {box.x + box.width / 2, box.y + box.height / 2};
}
