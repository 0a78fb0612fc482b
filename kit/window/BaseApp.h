// The base of an application: a handler for each of the window's events.
#pragma once

#include "kit/core/Event.h"
#include "kit/window/Events.h"

#include <vector>

class ofBaseApp {
public:
    ofBaseApp() = default;
    ofBaseApp(const ofBaseApp&) = delete;
    ofBaseApp& operator=(const ofBaseApp&) = delete;
    virtual ~ofBaseApp() = default;

    /// From now on the handlers receive the events, ahead of any other listener.
    void bindToEvents();

    virtual void setup() {}
    virtual void update() {}
    virtual void draw() {}
    virtual void exit() {}
    virtual void windowResized(int /*width*/, int /*height*/) {}
    virtual void keyPressed(int /*key*/) {}
    virtual void keyReleased(int /*key*/) {}
    virtual void mouseMoved(int /*x*/, int /*y*/) {}
    virtual void mouseDragged(int /*x*/, int /*y*/, int /*button*/) {}
    virtual void mousePressed(int /*x*/, int /*y*/, int /*button*/) {}
    virtual void mouseReleased(int /*x*/, int /*y*/, int /*button*/) {}
    virtual void dragEvent(const ofDragInfo& /*info*/) {}
    virtual void gotMessage(const ofMessage& /*message*/) {}
    virtual void windowEntry(int /*state*/) {}

    /// Where the last mouse event took place; up to date when a mouse handler runs.
    int mouseX = 0;
    int mouseY = 0;

private:
    void onSetup(ofEventArgs& /*args*/) { setup(); }
    void onUpdate(ofEventArgs& /*args*/) { update(); }
    void onDraw(ofEventArgs& /*args*/) { draw(); }
    void onExit(ofEventArgs& /*args*/) { exit(); }
    void onResized(ofResizeEventArgs& args) { windowResized(args.width, args.height); }
    void onKeyPressed(ofKeyEventArgs& args) { keyPressed(args.key); }
    void onKeyReleased(ofKeyEventArgs& args) { keyReleased(args.key); }
    void onEntry(ofEntryEventArgs& args) { windowEntry(args.state); }
    void onFilesDropped(ofDragInfo& info) { dragEvent(info); }
    void onMessage(ofMessage& message) { gotMessage(message); }
    void onMouseMoved(ofMouseEventArgs& args);
    void onMouseDragged(ofMouseEventArgs& args);
    void onMousePressed(ofMouseEventArgs& args);
    void onMouseReleased(ofMouseEventArgs& args);
    void storePointer(const ofMouseEventArgs& args);

    std::vector<ofSubscription> subscriptions;
};
