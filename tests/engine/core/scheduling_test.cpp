/*
 * Checks delayed and repeating calls, coroutines and messages on a Worker component. The worker
 * registers methods under names, which Invoke, InvokeRepeating and SendMessage look up, while its
 * routines append notes that reveal when they resumed. Frame lengths are passed in by the tests,
 * so the results do not depend on the wall clock. Starting a coroutine runs it at once up to its
 * first wait, and later frames carry it on.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

using namespace engine;

namespace {

// Counts calls of its named methods and runs routines that note game and real time.
class Worker : public Component {
  public:
    int pings = 0;
    int pongs = 0;
    std::vector<std::string> notes;

    Worker() {
        RegisterMethod("Ping", [this] { ++pings; });
        RegisterMethod("Pong", [this] { ++pongs; });
    }

    Routine GameWait(float seconds) {
        notes.push_back("begin");
        co_await WaitForSeconds{seconds};
        notes.push_back("game " + std::to_string(Time::frameCount()));
    }
    Routine RealWait(float seconds) {
        co_await WaitForSecondsRealtime{seconds};
        notes.push_back("real " + std::to_string(Time::frameCount()));
    }
    Routine Frames() {
        for (int i = 0; i < 3; ++i) {
            notes.push_back("frame " + std::to_string(Time::frameCount()));
            co_await NextFrame{};
        }
    }
    Routine Inner() {
        notes.push_back("inner start");
        co_await NextFrame{};
        notes.push_back("inner end");
    }
    Routine Outer() {
        notes.push_back("outer start");
        co_await Inner();
        notes.push_back("outer end");
    }
    // The routine keeps a reference to the flag, so the caller's variable must outlive the wait.
    Routine UntilFlag(bool& flag) {
        co_await WaitUntil{[&flag] { return flag; }};
        notes.push_back("flag");
    }
    // Takes the handle by reference because it is assigned only after StartCoroutine returns, by
    // which time the body has already run to its first wait.
    Routine StopsItself(RoutineHandle& self) {
        co_await NextFrame{};
        StopCoroutine(self);
        // The stop takes effect at this wait, which is never resumed.
        co_await NextFrame{};
        notes.push_back("never");
    }
};

class SchedulingTest : public ::testing::Test {
  protected:
    Runtime runtime;
    // Declared after the runtime because members are initialised in order and creating an object
    // needs a running one.
    Worker* worker = CreateGameObject("Worker")->AddComponent<Worker>();
};

TEST_F(SchedulingTest, DelayedCallFiresOnceAfterItsDelay) {
    worker->Invoke("Ping", 0.1f);
    EXPECT_TRUE(worker->IsInvoking("Ping"));
    runtime.RunFrames(4, 0.02);  // 0.08 s
    EXPECT_EQ(worker->pings, 0);
    runtime.RunFrames(2, 0.02);  // 0.12 s
    EXPECT_EQ(worker->pings, 1);
    EXPECT_FALSE(worker->IsInvoking("Ping"));
    runtime.RunFrames(20, 0.02);
    EXPECT_EQ(worker->pings, 1);
}

TEST_F(SchedulingTest, RepeatingCallKeepsItsRateUntilCancelled) {
    worker->InvokeRepeating("Ping", 0.0f, 0.1f);
    worker->InvokeRepeating("Pong", 0.05f, 0.1f);
    runtime.RunFrames(51, 0.02);  // 1.02 s: Ping at 0.0 .. 1.0, Pong at 0.05 .. 0.95
    EXPECT_EQ(worker->pings, 11);
    EXPECT_EQ(worker->pongs, 10);
    worker->CancelInvoke("Ping");
    // These frames reach 2.02 s, so Pong fires ten more times, from 1.05 to 1.95, while Ping stays
    // at 11.
    runtime.RunFrames(50, 0.02);
    EXPECT_EQ(worker->pings, 11);
    EXPECT_EQ(worker->pongs, 20);
    worker->CancelInvoke();
    EXPECT_FALSE(worker->IsInvoking("Pong"));
}

TEST_F(SchedulingTest, InvokingAnUnknownMethodLogsAnError) {
    LogCapture capture;
    worker->Invoke("Missing", 0);
    runtime.Frame(0.02);
    EXPECT_TRUE(capture.Contains("Missing"));
    EXPECT_EQ(capture.ErrorCount(), 1);
}

TEST_F(SchedulingTest, TimeScaleZeroStopsGameTimeWaitsAndCallsButNotRealTimeWaits) {
    Time::SetTimeScale(0);
    worker->Invoke("Ping", 0.05f);
    worker->StartCoroutine(worker->GameWait(0.05f));
    worker->StartCoroutine(worker->RealWait(0.05f));
    runtime.RunFrames(10, 0.02);
    EXPECT_EQ(worker->pings, 0);
    // Real time reaches 0.06 s in the third frame, the first to pass 0.05 s. The game-time wait
    // has noted only its beginning.
    EXPECT_EQ(worker->notes, (std::vector<std::string>{"begin", "real 3"}));
    EXPECT_FLOAT_EQ(Time::time(), 0.0f);
    Time::SetTimeScale(1);
    runtime.RunFrames(3, 0.02);
    EXPECT_EQ(worker->pings, 1);
    // Ten frozen frames plus three running ones: game time reaches 0.06 s in frame 13.
    EXPECT_EQ(worker->notes.back(), "game 13");
}

TEST_F(SchedulingTest, TimeScaleZeroRunsNoPhysicsSteps) {
    struct Stepper : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* stepper = worker->gameObject().AddComponent<Stepper>();
    runtime.RunFrames(10, 0.02);
    EXPECT_EQ(stepper->steps, 10);
    Time::SetTimeScale(0);
    runtime.RunFrames(10, 0.02);
    EXPECT_EQ(stepper->steps, 10);
    Time::SetTimeScale(2);
    runtime.RunFrames(10, 0.02);
    // At double speed each frame of 0.02 s covers two steps, so ten frames add 20 to the earlier
    // 10.
    EXPECT_EQ(stepper->steps, 30);
}

TEST_F(SchedulingTest, PhysicsCatchUpIsCappedAfterAStall) {
    struct Stepper : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* stepper = worker->gameObject().AddComponent<Stepper>();
    runtime.Frame(0.02);
    runtime.Frame(5.0);  // a five-second hitch runs at most a third of a second of steps
    // A third of a second holds about 16.7 steps of 0.02 s, so 16 or 17 may run; the 1 is the step
    // of the frame before.
    EXPECT_LE(stepper->steps, 1 + 17);
    EXPECT_GE(stepper->steps, 1 + 16);
}

TEST_F(SchedulingTest, NextFrameResumesOncePerFrame) {
    worker->StartCoroutine(worker->Frames());
    runtime.RunFrames(5, 0.02);
    // The first note is written inside StartCoroutine, before a frame has run. The loop ends after
    // three passes, so the remaining frames add nothing.
    EXPECT_EQ(worker->notes, (std::vector<std::string>{"frame 0", "frame 1", "frame 2"}));
}

TEST_F(SchedulingTest, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    worker->StartCoroutine(worker->Outer());
    EXPECT_EQ(worker->notes, (std::vector<std::string>{"outer start", "inner start"}));
    runtime.Frame(0.02);
    // The outer routine goes on in the same frame in which the inner one ends, without waiting for
    // another.
    EXPECT_EQ(worker->notes,
              (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
    EXPECT_EQ(runtime.scheduler().RunningCount(), 0u);
}

TEST_F(SchedulingTest, WaitUntilResumesWhenTheConditionHolds) {
    bool flag = false;
    worker->StartCoroutine(worker->UntilFlag(flag));
    runtime.RunFrames(3, 0.02);
    EXPECT_TRUE(worker->notes.empty());
    flag = true;
    runtime.Frame(0.02);
    EXPECT_EQ(worker->notes, (std::vector<std::string>{"flag"}));
}

TEST_F(SchedulingTest, StoppedRoutinesNeverResume) {
    RoutineHandle handle = worker->StartCoroutine(worker->GameWait(0.01f));
    worker->StopCoroutine(handle);
    RoutineHandle self = 0;
    self = worker->StartCoroutine(worker->StopsItself(self));
    runtime.RunFrames(5, 0.02);
    // The line "begin" was written when the routine started; stopping it prevents only what
    // follows the wait.
    EXPECT_EQ(worker->notes, (std::vector<std::string>{"begin"}));
    EXPECT_EQ(runtime.scheduler().RunningCount(), 0u);
}

TEST_F(SchedulingTest, DeactivatingOrDestroyingTheObjectEndsItsRoutinesAndCalls) {
    worker->StartCoroutine(worker->GameWait(0.1f));
    worker->gameObject().SetActive(false);
    // Deactivation ends the routine immediately, without waiting for a frame, whereas the Destroy
    // below needs the frame to finish.
    EXPECT_EQ(runtime.scheduler().RunningCount(), 0u);
    worker->gameObject().SetActive(true);
    worker->StartCoroutine(worker->Frames());
    worker->InvokeRepeating("Ping", 0, 0.02f);
    Destroy(&worker->gameObject());
    runtime.Frame(0.02);
    EXPECT_EQ(runtime.scheduler().RunningCount(), 0u);
    runtime.RunFrames(3, 0.02);  // nothing left to call into the destroyed worker
}

TEST_F(SchedulingTest, MessagesReachEveryComponentThatHandlesTheName) {
    auto* second = worker->gameObject().AddComponent<Worker>();
    // The result tells whether some component had the name registered; here both workers do.
    EXPECT_TRUE(worker->gameObject().SendMessage("Ping"));
    EXPECT_EQ(worker->pings, 1);
    EXPECT_EQ(second->pings, 1);
    EXPECT_FALSE(worker->gameObject().SendMessage("Nobody"));
}

}  // namespace
