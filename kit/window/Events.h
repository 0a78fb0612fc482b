// The events that the window and its frame loop send.
#pragma once

#include "kit/core/Event.h"
#include "kit/core/Geometry.h"

#include <string>
#include <vector>

enum ofMouseButton { OF_MOUSE_BUTTON_LEFT, OF_MOUSE_BUTTON_MIDDLE, OF_MOUSE_BUTTON_RIGHT };

/// Any other key is the Unicode code point that it types.
enum ofKey : int {
    OF_KEY_BACKSPACE = 8,
    OF_KEY_RETURN = 13,
    OF_KEY_ESC = 27,
    OF_KEY_DEL = 127,
    OF_KEY_LEFT = 0x110000,
    OF_KEY_RIGHT,
    OF_KEY_HOME,
    OF_KEY_END,
};

struct ofEventArgs {};

struct ofKeyEventArgs {
    int key = 0;
};

struct ofMouseEventArgs {
    ofPoint position;
    ofMouseButton button = OF_MOUSE_BUTTON_LEFT;
};

struct ofEntryEventArgs {
    /// 1 when the pointer has entered the window, 0 when it has left.
    int state = 0;
};

struct ofResizeEventArgs {
    int width = 0;
    int height = 0;
};

struct ofDragInfo {
    std::vector<std::string> files;
};

struct ofMessage {
    std::string message;
};

struct ofCoreEvents {
    ofEvent<ofEventArgs> setup;
    ofEvent<ofEventArgs> update;
    ofEvent<ofEventArgs> draw;
    ofEvent<ofEventArgs> exit;
    ofEvent<ofKeyEventArgs> keyPressed;
    ofEvent<ofKeyEventArgs> keyReleased;
    /// Motion is a move while no button is held and a drag while one is.
    ofEvent<ofMouseEventArgs> mouseMoved;
    ofEvent<ofMouseEventArgs> mouseDragged;
    ofEvent<ofMouseEventArgs> mousePressed;
    ofEvent<ofMouseEventArgs> mouseReleased;
    ofEvent<ofEntryEventArgs> windowEntered;
    ofEvent<ofResizeEventArgs> windowResized;
    ofEvent<ofMessage> messageEvent;
    ofEvent<ofDragInfo> fileDragEvent;
};

ofCoreEvents& ofEvents();
