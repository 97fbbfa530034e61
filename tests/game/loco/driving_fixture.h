#pragma once
// A locomotive on a fixture path with the driving HUD it looks up when it starts; each Step() is
// one frame of 0.02 s, that is exactly one physics step.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/track/train_joint.h"
#include "game/track/vort_train_engine.h"
#include "tests/game/loco/loco_fixtures.h"

namespace railmoor::loco_fixtures {

class DrivingTest : public ::testing::Test {
  protected:
    static constexpr float kStep = 0.02f;

    DrivingTest() { engine::Time::SetFixedDeltaTime(kStep); }

    ~DrivingTest() override { VortTrainEngine::gameHUD = nullptr; }

    // HUD root / canvas / panel / controls, as the locomotive expects them.
    void BuildHud() {
        hud = engine::CreateGameObject("GameHUD");
        engine::GameObject* canvas = engine::CreateGameObject("Canvas", &hud->transform());
        engine::GameObject* panel = engine::CreateGameObject("Panel", &canvas->transform());
        auto control = [&](const char* name, engine::Transform* parent) {
            return engine::CreateGameObject(name, parent);
        };
        control("sliderThrottle", &panel->transform())->AddComponent<engine::Slider>();
        control("sliderBrake", &panel->transform())->AddComponent<engine::Slider>();
        engine::GameObject* speedo = control("SpeedometerBackground", &panel->transform());
        control("TextSpeedometer", &speedo->transform())->AddComponent<engine::Text>();
        control("Needle", &speedo->transform())->AddComponent<engine::Image>();
        engine::GameObject* tacho = control("TachometerBackground", &panel->transform());
        control("TextTachometer", &tacho->transform())->AddComponent<engine::Text>();
        control("Needle", &tacho->transform())->AddComponent<engine::Image>();
        VortTrainEngine::gameHUD = hud;
    }

    // Places the locomotive at (segment, offset) of `path` and runs its start.
    VortTrainEngine& Spawn(int32_t segment, float offset, int32_t direction = 1) {
        BuildHud();
        locomotive = loco_fixtures::MakeLocomotiveObject("Locomotive 181", 10);
        if (withSmoke)
            engine::CreateGameObject("Smoke", &locomotive->transform())
                ->AddComponent<engine::ParticleSystem>();
        e = locomotive->AddComponent<VortTrainEngine>();
        e->waypoints = &path;
        e->SetWaypointIndex(segment);
        e->position = offset;
        e->movementDirection = direction;
        const TrainPathItem& here = path[static_cast<std::size_t>(segment)];
        locomotive->transform().SetPositionAndRotation(
            here.position + (here.rotation * engine::Vector3::forward) * offset, here.rotation);
        runtime.Frame(0);  // starts only: no time passes
        return *e;
    }

    // A wagon coupled at its own cursor, as the assembly leaves it.
    TrainJoint& Couple(int32_t segment, float offset, float mass = 1000) {
        engine::GameObject* car = engine::CreateGameObject("Wagon");
        auto* joint = car->AddComponent<TrainJoint>();
        joint->mainEngine = e;
        joint->SetWaypointIndex(segment);
        joint->position = offset;
        joint->wagonMass = mass;
        const TrainPathItem& here = path[static_cast<std::size_t>(segment)];
        car->transform().SetPositionAndRotation(here.position, here.rotation);
        e->convoy.push_back(joint);
        runtime.Frame(0);
        return *joint;
    }

    void Controls(float throttle, float brake) {
        e->sliderThrottle->SetValue(throttle);
        e->sliderBrake->SetValue(brake);
    }

    void Step(int steps = 1) {
        for (int n = 0; n < steps; ++n)
            runtime.Frame(kStep);
    }

    engine::Runtime runtime;
    TrainPath path;
    bool withSmoke = false;  // a smoke emitter under the locomotive
    engine::GameObject* hud = nullptr;
    engine::GameObject* locomotive = nullptr;
    VortTrainEngine* e = nullptr;
};

}  // namespace railmoor::loco_fixtures
