// The frame loop's order and its fixed-step clock: what a component created during the physics
// steps sees, how many steps frames of common lengths run, and the clock after a scene load.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "tests/support/recorder.h"

using namespace engine;
using testing_support::Recorder;

namespace {

struct Stepper : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

// Creates one recorded object during its first fixed step, as a spawner reacting to physics does.
struct SpawnerInFixedStep : Component {
    std::vector<std::string>* journal = nullptr;
    bool spawned = false;
    void FixedUpdate() override {
        if (spawned)
            return;
        spawned = true;
        CreateGameObject("Spawned")->AddComponent<Recorder>("Spawned", *journal);
    }
};

TEST(FrameLoopTest, ComponentCreatedInAFixedStepStartsAndUpdatesInThatSameFrame) {
    std::vector<std::string> journal;  // outlives the runtime, whose teardown still notes
    Runtime runtime;
    auto* spawner = CreateGameObject("Spawner")->AddComponent<SpawnerInFixedStep>();
    spawner->journal = &journal;
    runtime.Frame(0.02);
    ASSERT_TRUE(spawner->spawned);
    // It woke on creation, inside the step; it starts after the steps and ticks this very frame.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Spawned:Awake", "Spawned:OnEnable", "Spawned:Start",
                                        "Spawned:Update", "Spawned:LateUpdate"}));
}

TEST(FrameLoopTest, EveryFrameRunsItsExactShareOfFixedSteps) {
    struct Case {
        double frame;
        float time_scale;
        int steps_per_frame;
    };
    // Each frame's scaled length is a whole number of steps; rounding of the accumulated time
    // must neither skip a step nor push one into the next frame (fast-forward included).
    const Case cases[] = {{0.02, 1, 1},  {0.04, 1, 2},   {0.01, 2, 1}, {0.02, 10, 10},
                          {0.01, 10, 5}, {0.04, 10, 20}, {0.06, 3, 9}};
    for (const Case& c : cases) {
        Runtime runtime;
        Time::SetTimeScale(c.time_scale);
        auto* stepper = CreateGameObject("Stepper")->AddComponent<Stepper>();
        int frames_off = 0;
        for (int frame = 1; frame <= 600; ++frame) {
            runtime.Frame(c.frame);
            frames_off += stepper->steps != frame * c.steps_per_frame;
        }
        EXPECT_EQ(frames_off, 0) << "frames of " << c.frame << " s at time scale " << c.time_scale;
    }
}

TEST(FrameLoopTest, ASceneLoadStartsTheFixedStepClockAfresh) {
    Runtime runtime;
    SceneManager::Register(
        "Next", 1, [](Scene& scene) { scene.CreateObject("Stepper")->AddComponent<Stepper>(); });
    runtime.Frame(0.019);  // most of a step left over in the old scene
    SceneManager::LoadScene("Next");
    runtime.Frame(0.019);  // activates "Next" at its end; the leftover goes with the old scene
    auto* stepper = FindObjectOfType<Stepper>();
    ASSERT_NE(stepper, nullptr);
    runtime.Frame(0.002);  // with the old remainder this frame would run a step
    EXPECT_EQ(stepper->steps, 0);
    runtime.Frame(0.018);
    EXPECT_EQ(stepper->steps, 1);
}

}  // namespace
