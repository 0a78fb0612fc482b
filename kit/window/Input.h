// Holds what the window system reports until the frame loop delivers it as events.
#pragma once

#include "kit/core/Geometry.h"
#include "kit/window/Events.h"

#include <deque>
#include <set>
#include <variant>

class ofInputQueue {
public:
    struct Motion {
        ofPoint position;
    };
    struct Button {
        ofMouseButton button;
        bool pressed;
    };
    struct Key {
        int key;
        bool pressed;
    };
    struct CloseRequest {};
    using Input = std::variant<Motion, Button, Key, CloseRequest, ofEntryEventArgs,
                               ofResizeEventArgs, ofDragInfo>;

    /// A run of motions becomes its last one, so a slow frame builds no backlog.
    void push(Input input);

    bool empty() const { return pending.empty(); }
    bool buttonHeld() const { return !held.empty(); }

    /// Delivers in order and stops after a button press, so that a frame can act on the press
    /// before anything later happens.
    void deliver();

    /// For the end of a dialog: forgets the waiting clicks, keys and close requests, and lets go of
    /// the buttons that are held.
    void discardActions();

    /// Whether Escape or the window's close control has been delivered.
    bool closeRequested() const { return closing; }

private:
    void send(const Motion& motion);
    void send(const Button& change);
    void send(const Key& change);
    void send(const CloseRequest& request);
    static void send(const ofEntryEventArgs& entry);
    static void send(const ofResizeEventArgs& size);
    static void send(const ofDragInfo& info);

    std::deque<Input> pending;
    std::set<ofMouseButton> held;
    ofPoint pointer;
    bool closing = false;
};
