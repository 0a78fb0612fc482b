// A test with a real window and GL context. It fails if it leaves a GL error behind.
#pragma once

#include "kit/core/Geometry.h"
#include "kit/core/Pixels.h"
#include "kit/graphics/Fbo.h"
#include "kit/window/Events.h"
#include "tests/support/CapturedOutput.h"

#include <gtest/gtest.h>

#include <utility>

class WindowTest : public testing::Test {
public:
    WindowTest() = default;
    ~WindowTest() override;

protected:
    void SetUp() override;

    /// Runs a frame and returns what the window would show.
    static ofPixels frame();

    static ofPixels contentOf(ofFbo& buffer);

    static void moveTo(ofPoint point);
    static void press(ofPoint point, ofMouseButton button = OF_MOUSE_BUTTON_LEFT);
    static void dragTo(ofPoint point);
    static void release(ofPoint point, ofMouseButton button = OF_MOUSE_BUTTON_LEFT);
    static void drag(ofPoint from, ofPoint to, ofMouseButton button = OF_MOUSE_BUTTON_LEFT);
    static void click(ofPoint point);
    static ofPoint centreOf(const ofRectangle& box);

    CapturedOutput output;

private:
    bool opened = false;
};

/// Swaps one of the driver's entry points for a while, to make it fail.
template <typename Function>
class ScopedDriverFault {
public:
    ScopedDriverFault(Function& entryPoint, Function faulty)
        : slot(entryPoint), real(std::exchange(entryPoint, faulty)) {}
    ScopedDriverFault(const ScopedDriverFault&) = delete;
    ScopedDriverFault& operator=(const ScopedDriverFault&) = delete;
    ~ScopedDriverFault() { slot = real; }

private:
    Function& slot;
    Function real;
};

/// While the result lives, no new frame buffer comes out complete.
inline auto refuseFramebuffers() {
    return ScopedDriverFault<PFNGLCHECKFRAMEBUFFERSTATUSPROC>(
        glCheckFramebufferStatus, [](GLenum) -> GLenum { return GL_FRAMEBUFFER_UNSUPPORTED; });
}
