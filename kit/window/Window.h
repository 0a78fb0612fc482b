// The one window, its GL context and its frame loop.
#pragma once

#include "kit/core/Result.h"
#include "kit/graphics/Renderer.h"
#include "kit/graphics/Texture.h"
#include "kit/window/Input.h"

#include <memory>
#include <optional>
#include <string>

struct GLFWwindow;

class ofWindow {
public:
    ofWindow() = default;
    ofWindow(const ofWindow&) = delete;
    ofWindow& operator=(const ofWindow&) = delete;
    ~ofWindow();

    ofResult open(int initialWidth, int initialHeight);

    void setTitle(const std::string& title);
    int getWidth() const { return width; }
    int getHeight() const { return height; }

    /// Runs a frame whenever there is input or the window needs repainting, and sleeps otherwise.
    void runUntilClosed();

    /// Sends the update and draw events, which leaves the picture in the back buffer.
    void renderFrame();
    void showFrame();

    /// The window's number on the X server.
    unsigned long nativeId() const;

    /// While a dialog is open: answers the window manager, and repaints with the last frame.
    void keepAlive();

    /// Just before a dialog goes: drops the clicks and keys that were sent to the window meanwhile.
    void discardInput();

private:
    struct Destroyer {
        void operator()(GLFWwindow* window) const;
    };

    void installCallbacks();
    void keepFrame();
    void beginFrame();

    std::unique_ptr<GLFWwindow, Destroyer> handle;
    std::optional<ofRenderer> renderer;
    /// What keepAlive() repaints with.
    ofTexture lastFrame;
    ofInputQueue input;
    int width = 0;
    int height = 0;
    bool needsRepaint = true;
};
