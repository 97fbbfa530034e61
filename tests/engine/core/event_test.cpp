#include <gtest/gtest.h>

#include "engine/core/event.h"

using namespace engine;

TEST(EventTest, RaisesToEverySubscriberUntilItsOwnerLeaves) {
    Event<int> changed("OnChanged");
    int a_total = 0, b_total = 0;
    int a_owner = 0, b_owner = 0;
    changed.Add(&a_owner, [&](int v) { a_total += v; });
    changed.Add(&b_owner, [&](int v) { b_total += v; });
    changed.Raise(3);
    changed.Remove(&a_owner);
    changed.Raise(4);
    EXPECT_EQ(a_total, 3);
    EXPECT_EQ(b_total, 7);
}

TEST(EventTest, RaisingWithoutSubscribersLogsTheEventName) {
    Event<> shown("OnMiniMapDetailShow");
    LogCapture capture;
    shown.Raise();
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text, "OnMiniMapDetailShow event unsubscribed");
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
    shown.Notify();
    EXPECT_EQ(capture.Lines().size(), 1u) << "a plain notification needs no listener";
}

TEST(EventTest, HandlerMayUnsubscribeWhileRaised) {
    Event<> once("Once");
    int owner = 0, calls = 0;
    once.Add(&owner, [&] {
        ++calls;
        once.Remove(&owner);
    });
    once.Raise();
    LogCapture capture;
    once.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(capture.Contains("Once event unsubscribed"));
}
