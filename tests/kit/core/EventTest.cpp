/*
 * Checks the order in which an event calls its listeners, and that a listener is no longer called
 * once its subscription is gone.
 */
#include "kit/core/Event.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Speaker {
    char letter;
    // NOLINTNEXTLINE(readability-make-member-function-const): listeners are not const
    void speak(std::string*& heard) { *heard += letter; }
};

TEST(Event, CallsListenersByPriorityThenInOrderOfSubscriptionUntilTheyLeave) {
    ofEvent<std::string*> event;
    Speaker a{'a'};
    Speaker b{'b'};
    Speaker c{'c'};
    ofSubscription first = ofAddListener(event, &a, &Speaker::speak, 200);
    const ofSubscription second = ofAddListener(event, &b, &Speaker::speak, 200);
    // Subscribed last but called first: the lower number goes first.
    const ofSubscription third = ofAddListener(event, &c, &Speaker::speak, 100);

    std::string heard;
    ofNotifyEvent(event, &heard);
    // Assigning an empty subscription drops the old one, so the second round adds "cb" to "cab".
    first = {};
    ofNotifyEvent(event, &heard);
    EXPECT_EQ(heard, "cabcb");
}

} // namespace
