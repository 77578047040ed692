/*
 * Pins the rules of Event when handlers change the list during a raise, throw, or hold a
 * Subscription longer than the event lives.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Event.h"

using engine::Event;

TEST(Event, RaisesInOrderAndHandlesRemovalDuringRaise) {
    Event<int> e;
    std::vector<int> calls;
    // Captured by reference, because the id is known only after the first handler has been added.
    Event<int>::Id second = 0;
    e.Add([&](int v) {
        calls.push_back(v);
        e.Unsubscribe(second);  // removed before its turn: not called
        e.Add([&](int w) { calls.push_back(100 + w); });  // added during the raise: next raise only
    });
    second = e.Add([&](int v) { calls.push_back(10 + v); });
    e.Raise(1);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    calls.clear();
    e.Raise(2);
    // The handler added by the first raise gives 100 + 2; the one added during this raise stays
    // silent.
    EXPECT_EQ(calls, (std::vector<int>{2, 102}));
}

TEST(Event, HandlerExceptionReachesRaiser) {
    Event<> e;
    e.Add([] { throw std::runtime_error("boom"); });
    EXPECT_THROW(e.Raise(), std::runtime_error);
}

TEST(Event, SubscriptionUnsubscribesAndMayOutliveEvent) {
    int calls = 0;
    engine::Subscription keep;
    {
        Event<> e;
        {
            auto s = e.Subscribe([&] { ++calls; });
            e.Raise();
        }
        // s has left its scope and unsubscribed, so the count stays at 1.
        e.Raise();
        keep = e.Subscribe([&] { ++calls; });
    }
    // The event is already destroyed here; Reset must cope without it.
    keep.Reset();
    EXPECT_EQ(calls, 1);
}
