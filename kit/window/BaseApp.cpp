/*
 * Connects the core events to an application's virtual handlers. Each subscription leads to a
 * private method that unpacks the event's arguments and calls the matching handler. The mouse
 * methods store the position first, so mouseX and mouseY agree with what the handler is given.
 */
#include "kit/window/BaseApp.h"

void ofBaseApp::bindToEvents() {
    // Starting from an empty list keeps a repeated call from piling up a second set of
    // subscriptions.
    subscriptions.clear();
    const auto bind = [this](auto& event, auto handler) {
        // The subscriptions are made with this object's address, one reason why it must not be
        // copied.
        subscriptions.push_back(ofAddListener(event, this, handler, OF_EVENT_ORDER_APP));
    };
    ofCoreEvents& events = ofEvents();
    bind(events.setup, &ofBaseApp::onSetup);
    bind(events.update, &ofBaseApp::onUpdate);
    bind(events.draw, &ofBaseApp::onDraw);
    bind(events.exit, &ofBaseApp::onExit);
    bind(events.keyPressed, &ofBaseApp::onKeyPressed);
    bind(events.keyReleased, &ofBaseApp::onKeyReleased);
    bind(events.mouseMoved, &ofBaseApp::onMouseMoved);
    bind(events.mouseDragged, &ofBaseApp::onMouseDragged);
    bind(events.mousePressed, &ofBaseApp::onMousePressed);
    bind(events.mouseReleased, &ofBaseApp::onMouseReleased);
    bind(events.windowEntered, &ofBaseApp::onEntry);
    bind(events.windowResized, &ofBaseApp::onResized);
    bind(events.messageEvent, &ofBaseApp::onMessage);
    bind(events.fileDragEvent, &ofBaseApp::onFilesDropped);
}

void ofBaseApp::onMouseMoved(ofMouseEventArgs& args) {
    storePointer(args);
    mouseMoved(mouseX, mouseY);
}

void ofBaseApp::onMouseDragged(ofMouseEventArgs& args) {
    storePointer(args);
    mouseDragged(mouseX, mouseY, args.button);
}

void ofBaseApp::onMousePressed(ofMouseEventArgs& args) {
    storePointer(args);
    mousePressed(mouseX, mouseY, args.button);
}

void ofBaseApp::onMouseReleased(ofMouseEventArgs& args) {
    storePointer(args);
    mouseReleased(mouseX, mouseY, args.button);
}

void ofBaseApp::storePointer(const ofMouseEventArgs& args) {
    // The cast cuts towards zero, so 12.9 becomes 12.
    mouseX = static_cast<int>(args.position.x);
    mouseY = static_cast<int>(args.position.y);
}
