/*
 * Exercises Event, which keeps handlers under an owner pointer, by raising it, removing owners and
 * changing the handler list from inside a handler. Handlers write into locals of the test, and the
 * assertions read the sums or the call order afterwards. Log output is checked through a
 * LogCapture created before the raise in question.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

using namespace engine;

TEST(EventTest, RaisesToEverySubscriberUntilItsOwnerLeaves) {
    Event<int> changed("OnChanged");
    int a_total = 0, b_total = 0;
    int a_owner = 0, b_owner = 0;
    changed.Add(&a_owner, [&](int v) { a_total += v; });
    changed.Add(&b_owner, [&](int v) { b_total += v; });
    changed.Raise(3);
    // Removal goes by the address passed to Add, so a stops at 3 while b sums 3 + 4 = 7.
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
    // The capture begins after the first raise, when the only handler has already removed itself.
    LogCapture capture;
    once.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(capture.Contains("Once event unsubscribed"));
}

// Each raise calls the handlers it started with, also when a handler raises another event of the
// same kind, adds a handler, or destroys the event it was called from.
TEST(EventTest, NestedRaisesEachCallTheHandlersTheyStartedWith) {
    Event<int> outer("Outer"), inner("Inner");
    std::vector<std::string> calls;
    int a = 0, b = 0, c = 0;
    outer.Add(&a, [&](int v) {
        calls.push_back("outer a " + std::to_string(v));
        inner.Raise(v + 1);
        outer.Add(&c, [&](int) { calls.push_back("outer c"); });
    });
    outer.Add(&b, [&](int v) { calls.push_back("outer b " + std::to_string(v)); });
    inner.Add(&a, [&](int v) { calls.push_back("inner a " + std::to_string(v)); });
    outer.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer a 1", "inner a 2", "outer b 1"}));

    auto doomed = std::make_unique<Event<int>>("Doomed");
    int after = 0;
    // This frees the event while its Raise is still running, so the call to b's handler cannot
    // depend on the event's own storage.
    doomed->Add(&a, [&](int) { doomed.reset(); });
    doomed->Add(&b, [&](int v) { after = v; });
    doomed->Raise(5);
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(after, 5) << "the second handler still ran";
}
