/*
 * Pins down delivery order and how long a subscription lasts. A Subscription owns its place in the
 * event: leaving scope or calling Reset ends it, and either side may be destroyed first. Handlers
 * may change the subscriber list, or destroy the event, while Invoke is still running.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using engine::Event;
using engine::Subscription;

namespace {

TEST(EventTest, DeliversInSubscriptionOrderWhileSubscribed) {
    Event<int> event;
    std::vector<int> seen;
    Subscription a = event.Subscribe([&](int v) { seen.push_back(v); });
    {
        Subscription b = event.Subscribe([&](int v) { seen.push_back(v * 10); });
        event.Invoke(1);
    }
    event.Invoke(2);
    a.Reset();
    event.Invoke(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 2}));
    EXPECT_EQ(event.SubscriberCount(), 0u);
}

TEST(EventTest, HandlersMayUnsubscribeAndSubscribeDuringDelivery) {
    Event<> event;
    std::vector<std::string> seen;
    Subscription first, second, third, late;
    first = event.Subscribe([&] {
        seen.push_back("first");
        // The closure goes on using its captures after this call, so the event must keep a running
        // handler alive even once it is unsubscribed.
        first.Reset();   // itself
        second.Reset();  // a later one: not called any more
        late = event.Subscribe([&] { seen.push_back("late"); });
    });
    second = event.Subscribe([&] { seen.push_back("second"); });
    third = event.Subscribe([&] { seen.push_back("third"); });
    event.Invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "third"}));
    seen.clear();
    event.Invoke();
    // `late` joined during the first delivery, so it is first called in the second.
    EXPECT_EQ(seen, (std::vector<std::string>{"third", "late"}));
}

TEST(EventTest, EventMayDieBeforeItsSubscriptionsAndDuringItsOwnDelivery) {
    Subscription survivor;
    {
        Event<> event;
        survivor = event.Subscribe([] {});
    }
    survivor.Reset();  // nothing left to unsubscribe from: must not crash

    auto owner = std::make_optional<Event<>>();
    // The event dies inside its own Invoke, which must not touch its members afterwards.
    Subscription a = owner->Subscribe([&] { owner.reset(); });
    Subscription b = owner->Subscribe([] {});
    owner->Invoke();
    EXPECT_FALSE(owner.has_value());
}

TEST(EventTest, SwapExchangesSubscribers) {
    Event<> control, silent;
    int calls = 0;
    Subscription s = control.Subscribe([&] { ++calls; });
    // `s` now feeds from `silent`, so `control` reaches nobody until the second swap.
    control.Swap(silent);
    control.Invoke();
    EXPECT_EQ(calls, 0);
    control.Swap(silent);
    control.Invoke();
    EXPECT_EQ(calls, 1);
}

}  // namespace
