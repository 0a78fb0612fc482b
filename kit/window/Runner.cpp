/*
 * Owns the one window and takes an application through its life in it: setup, frames, exit,
 * destruction. The functions for size and title go through ofGetWindow, so they need a window that
 * is open.
 */
#include "kit/window/Runner.h"

#include "kit/core/Log.h"
#include "kit/window/Events.h"
#include "kit/window/Window.h"

#include <cassert>

namespace {

std::unique_ptr<ofWindow> window;

} // namespace

bool ofSetupOpenGL(int width, int height, ofWindowMode /*mode*/) {
    window = std::make_unique<ofWindow>();
    const ofResult opened = window->open(width, height);
    if (!opened) {
        ofLog(OF_LOG_FATAL_ERROR, "ofWindow") << opened.reason();
        ofCloseWindow();
    }
    return static_cast<bool>(opened);
}

void ofRunApp(std::unique_ptr<ofBaseApp> app) {
    // Bound before setup is sent, or the application would miss it.
    app->bindToEvents();
    ofNotifyEvent(ofEvents().setup, {});
    ofGetWindow().runUntilClosed();
    ofNotifyEvent(ofEvents().exit, {});
    // The exit handler has run by now, while the application was still whole.
    app.reset();
    ofCloseWindow();
}

void ofCloseWindow() {
    window.reset();
}

ofWindow& ofGetWindow() {
    assert(window && "ofSetupOpenGL comes first");
    return *window;
}

int ofGetWidth() {
    return ofGetWindow().getWidth();
}

int ofGetHeight() {
    return ofGetWindow().getHeight();
}

void ofSetWindowTitle(const std::string& title) {
    ofGetWindow().setTitle(title);
}
