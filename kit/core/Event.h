// Events whose listeners are called in ascending priority, equal ones in order of subscription.
#pragma once

#include <Poco/PriorityDelegate.h>
#include <Poco/PriorityEvent.h>

#include <functional>
#include <utility>

enum ofEventOrder { OF_EVENT_ORDER_APP = 100, OF_EVENT_ORDER_AFTER_APP = 200 };

template <typename Args>
using ofEvent = Poco::PriorityEvent<Args>;

/// Keeps a listener subscribed for as long as it lives. It must not outlive the event.
class [[nodiscard]] ofSubscription {
public:
    ofSubscription() = default;
    explicit ofSubscription(std::function<void()> onEnd) : unsubscribe(std::move(onEnd)) {}
    ofSubscription(ofSubscription&& other) noexcept { unsubscribe.swap(other.unsubscribe); }

    ofSubscription& operator=(ofSubscription other) noexcept {
        unsubscribe.swap(other.unsubscribe);
        return *this;
    }

    ~ofSubscription() {
        if (unsubscribe) {
            unsubscribe();
        }
    }

private:
    std::function<void()> unsubscribe;
};

template <typename Args, typename Listener>
ofSubscription ofAddListener(ofEvent<Args>& event, Listener* listener,
                             void (Listener::*method)(Args&), int priority) {
    event += Poco::priorityDelegate(listener, method, priority);
    return ofSubscription([&event, listener, method, priority] {
        event -= Poco::priorityDelegate(listener, method, priority);
    });
}

template <typename Args>
void ofNotifyEvent(ofEvent<Args>& event, Args args) {
    event.notify(nullptr, args);
}
