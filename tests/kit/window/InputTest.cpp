/*
 * Input is pushed into a queue, and the fixture, itself an application bound to the events, writes
 * down what it hears as one string per delivery. The tests compare these strings to see what is
 * merged, held back for a later frame or dropped.
 */
#include "kit/window/Input.h"
#include "kit/window/BaseApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace {

using Motion = ofInputQueue::Motion;
using Button = ofInputQueue::Button;
using Key = ofInputQueue::Key;

constexpr Button leftDown{OF_MOUSE_BUTTON_LEFT, true};
constexpr Button leftUp{OF_MOUSE_BUTTON_LEFT, false};

class Input : public testing::Test, private ofBaseApp {
protected:
    Input() { bindToEvents(); }

    void push(std::initializer_list<ofInputQueue::Input> inputs) {
        for (const auto& input : inputs) {
            queue.push(input);
        }
    }

    /// What the application hears between two frames.
    std::string deliver() {
        queue.deliver();
        // Hands over the text and empties it, so each string covers one delivery only.
        return std::exchange(heard, "");
    }

    ofInputQueue queue;
    // Runs inside the press handler, while the queue is still delivering. The default does
    // nothing, since calling an empty std::function would throw.
    std::function<void()> duringPress = [] {};

private:
    void note(const char* what, int value) { heard += what + std::to_string(value) + " "; }

    void mouseMoved(int x, int /*y*/) override { note("move", x); }
    void mouseDragged(int x, int /*y*/, int /*button*/) override { note("drag", x); }
    void mouseReleased(int x, int /*y*/, int /*button*/) override { note("release", x); }
    void keyPressed(int key) override { note("key", key); }

    void mousePressed(int x, int /*y*/, int /*button*/) override {
        note("press", x);
        duringPress();
    }

    std::string heard;
};

TEST_F(Input, RunsOfMotionAreMergedAndAFrameFollowsEveryPress) {
    push({Motion{{1, 0}}, Motion{{2.9F, 0}}, leftDown, Motion{{3, 0}}, Motion{{4, 0}}, leftUp,
          Motion{{5, 0}}, leftDown, leftUp});
    // Positions 1 and 2.9 merge into the last, cut to 2, and delivery stops after the press. The
    // rest waits for the next call, which again ends at a press.
    EXPECT_EQ(deliver(), "move2 press2 ");
    EXPECT_EQ(deliver(), "drag4 release4 move5 press5 ");
    EXPECT_EQ(deliver(), "release5 ");
}

TEST_F(Input, EscapeIsDeliveredAndThenClosesButOnlyAfterTheFrameOfAnEarlierPress) {
    push({leftDown, Key{OF_KEY_ESC, true}, Key{'a', true}});
    deliver();
    EXPECT_FALSE(queue.closeRequested());
    // The 'a' queued behind escape is not heard.
    EXPECT_EQ(deliver(), "key27 ");
    EXPECT_TRUE(queue.closeRequested());
}

TEST_F(Input, ADialogDropsClicksKeysAndCloseRequestsAndReleasesItsButton) {
    duringPress = [this] {
        push({Motion{{7, 0}}, leftUp, leftDown, Key{OF_KEY_ESC, true},
              ofInputQueue::CloseRequest{}});
        queue.discardActions();
    };
    push({leftDown, Key{'a', true}});
    EXPECT_EQ(deliver(), "press0 ");
    push({leftUp});
    // Two releases were pushed but one is heard, ahead of the motion that survived the discard.
    EXPECT_EQ(deliver(), "release0 move7 ");
    EXPECT_FALSE(queue.closeRequested());
}

} // namespace
