/*
 * Turns the queued input into core events and keeps track of the pointer, the held buttons and the
 * wish to close. This state follows delivery, not arrival: push changes nothing but the queue. A
 * button's change carries no position, so it is reported where the last delivered motion left the
 * pointer.
 */
#include "kit/window/Input.h"

#include <utility>

void ofInputQueue::push(Input input) {
    // Only a motion right at the end is replaced. In motion, press, motion both motions stay, and
    // the press keeps its place.
    if (!pending.empty() && std::holds_alternative<Motion>(pending.back()) &&
        std::holds_alternative<Motion>(input)) {
        pending.pop_back();
    }
    pending.push_back(std::move(input));
}

void ofInputQueue::deliver() {
    while (!pending.empty() && !closing) {
        // Taken off first: a handler may open a dialog, which changes the queue.
        const Input input = std::move(pending.front());
        pending.pop_front();
        std::visit([this](const auto& what) { this->send(what); }, input);
        if (const auto* change = std::get_if<Button>(&input);
            change != nullptr && change->pressed) {
            return;
        }
    }
}

void ofInputQueue::discardActions() {
    std::deque<Input> earlier = std::exchange(pending, {});
    // Pushing leaves the held set alone; it empties when these releases are delivered.
    for (const ofMouseButton button : held) {
        push(Button{button, false});
    }
    for (Input& input : earlier) {
        if (std::holds_alternative<Motion>(input) ||
            std::holds_alternative<ofEntryEventArgs>(input) ||
            std::holds_alternative<ofResizeEventArgs>(input)) {
            // Going through push again merges motions that a dropped click had kept apart.
            push(std::move(input));
        }
    }
}

void ofInputQueue::send(const Motion& motion) {
    pointer = motion.position;
    if (held.empty()) {
        ofNotifyEvent(ofEvents().mouseMoved, {pointer});
    } else {
        // The set is ordered, so with left and right both held a drag reports left.
        ofNotifyEvent(ofEvents().mouseDragged, {pointer, *held.begin()});
    }
}

void ofInputQueue::send(const Button& change) {
    if (change.pressed) {
        held.insert(change.button);
        ofNotifyEvent(ofEvents().mousePressed, {pointer, change.button});
    } else if (held.erase(change.button) > 0) {
        ofNotifyEvent(ofEvents().mouseReleased, {pointer, change.button});
    }
}

void ofInputQueue::send(const Key& change) {
    ofNotifyEvent(change.pressed ? ofEvents().keyPressed : ofEvents().keyReleased, {change.key});
    // This cannot undo an earlier request, since deliver stops once closing is set.
    closing = change.pressed && change.key == OF_KEY_ESC;
}

void ofInputQueue::send(const CloseRequest& /*request*/) {
    closing = true;
}

void ofInputQueue::send(const ofEntryEventArgs& entry) {
    ofNotifyEvent(ofEvents().windowEntered, entry);
}

void ofInputQueue::send(const ofResizeEventArgs& size) {
    ofNotifyEvent(ofEvents().windowResized, size);
}

void ofInputQueue::send(const ofDragInfo& info) {
    ofNotifyEvent(ofEvents().fileDragEvent, info);
}
