// The physics step of a wrecked 20-wagon convoy (21 free rigid bodies coupled by 20 hinges,
// tumbling on the ground) against the step of the same convoy running kinematically along the
// track, and one frame of the camera in each of the seven driving views.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/cameras/camera_controller.h"
#include "game/cameras/nuv_orbit_camera.h"
#include "game/cameras/smooth_follow_3d.h"
#include "game/cameras/view_port_camera.h"
#include "game/track/convoy_wreck.h"
#include "game/track/train_joint.h"
#include "game/track/vort_train_engine.h"

namespace {

using engine::Vector3;

constexpr float kDt = 0.02f;
constexpr int kWagons = 20;
// Vehicle boxes are 14 long, so a spacing of 15 leaves a gap of 1 between neighbours.
constexpr float kSpacing = 15;
// Wrecks settle and fall asleep; a fresh one every three seconds keeps the step busy.
constexpr int kStepsPerWreck = 150;

// The pointers are borrowed from the scene: destroying root takes the whole convoy with it and
// leaves them dangling. bodies[0] is the locomotive and bodies[i] the i-th wagon behind it.
struct Convoy {
    engine::GameObject* root = nullptr;
    railmoor::VortTrainEngine* locomotive = nullptr;
    std::vector<engine::Rigidbody*> bodies;
};

// Builds one car in its running state: kinematic, without gravity, its collider object inactive.
// The box is centred 2 above the pivot and is 4 high, so its underside sits at the pivot's height,
// 0.05.
engine::GameObject* Vehicle(engine::GameObject& root, const std::string& name, float z) {
    engine::GameObject* vehicle = engine::CreateGameObject(name, &root.transform());
    vehicle->transform().SetPosition({0, 0.05f, z});
    engine::GameObject* colliders = engine::CreateGameObject("Colliders", &vehicle->transform());
    auto* box = colliders->AddComponent<engine::BoxCollider>();
    box->center = {0, 2, 0};
    box->size = {3, 4, 14};
    colliders->SetActive(false);
    auto* body = vehicle->AddComponent<engine::Rigidbody>();
    body->SetMass(60000);
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    return vehicle;
}

// Wagon i stands at -15 * (i + 1), from -15 down to -300. Each joint is linked both ways: it
// points at the locomotive, and the locomotive's convoy lists it in order from the front.
Convoy MakeConvoy(engine::Runtime& runtime) {
    Convoy convoy;
    convoy.root = engine::CreateGameObject("Convoy");
    engine::GameObject* front = Vehicle(*convoy.root, "Locomotive", 0);
    convoy.locomotive = front->AddComponent<railmoor::VortTrainEngine>();
    convoy.bodies.push_back(front->GetComponent<engine::Rigidbody>());
    for (int i = 0; i < kWagons; ++i) {
        engine::GameObject* car =
            Vehicle(*convoy.root, "Wagon", -kSpacing * static_cast<float>(i + 1));
        auto* joint = car->AddComponent<railmoor::TrainJoint>();
        joint->mainEngine = convoy.locomotive;
        convoy.locomotive->convoy.push_back(joint);
        convoy.bodies.push_back(car->GetComponent<engine::Rigidbody>());
    }
    // A frame of zero length lets the new components start without moving game time on.
    runtime.Frame(0);
    return convoy;
}

// The slab is 2 thick and centred at -1, which puts its top at height 0, just under the vehicles.
void Ground() {
    auto* ground = engine::CreateGameObject("Ground")->AddComponent<engine::BoxCollider>();
    ground->transform().SetPosition({0, -1, 0});
    ground->size = {2000, 2, 2000};
}

void BM_StepKinematicConvoy(benchmark::State& state) {
    engine::Runtime runtime;
    Ground();
    Convoy convoy = MakeConvoy(runtime);
    engine::PhysicsWorld& world = engine::Physics::World();
    float z = 0;
    for (auto _ : state) {
        // 25 units a second at 0.02 s a step moves the convoy 0.5 each step.
        z += 25 * kDt;
        for (size_t i = 0; i < convoy.bodies.size(); ++i)
            convoy.bodies[i]->transform().SetPosition(
                {0, 0.05f, z - kSpacing * static_cast<float>(i)});
        // Stepping the world directly, not through a runtime frame, keeps component updates out of
        // the measurement.
        world.Step(kDt);
    }
}
BENCHMARK(BM_StepKinematicConvoy);

void BM_StepWreckedConvoy(benchmark::State& state) {
    engine::Runtime runtime;
    Ground();
    engine::PhysicsWorld& world = engine::Physics::World();
    // Gravity is a global physics setting, so its value is kept here and put back after the loop.
    const Vector3 gravity = engine::Physics::gravity();
    Convoy convoy;
    // Starting at the limit makes the first iteration build a wreck.
    int steps = kStepsPerWreck;
    for (auto _ : state) {
        // The iteration that builds a wreck also takes its first step, hence the reset to 1: later
        // iterations compare 1 to 149, and the next build comes after exactly 150 steps, 3 s of
        // simulated time.
        if (steps++ == kStepsPerWreck) {
            // Tearing down, rebuilding and throwing the convoy are kept off the clock, leaving
            // only the physics step timed.
            state.PauseTiming();
            if (convoy.root)
                engine::DestroyImmediate(convoy.root);
            convoy = MakeConvoy(runtime);
            // The speed is set before Throw, which is handed the locomotive.
            convoy.locomotive->speed = 30;
            auto* wreck = convoy.root->AddComponent<railmoor::ConvoyWreck>();
            wreck->Throw(*convoy.locomotive, convoy.locomotive->gameObject());
            steps = 1;
            state.ResumeTiming();
        }
        world.Step(kDt);
    }
    engine::Physics::SetGravity(gravity);
}
BENCHMARK(BM_StepWreckedConvoy);

void BM_CameraFrameInView(benchmark::State& state) {
    engine::Runtime runtime;
    engine::GameObject* eye = engine::CreateGameObject("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    eye->AddComponent<railmoor::SmoothFollow3D>()->inGame = true;
    eye->AddComponent<railmoor::ViewPortCamera>()->SetEnabled(false);
    eye->AddComponent<railmoor::NuvOrbitCamera>()->SetEnabled(false);
    eye->AddComponent<railmoor::CameraController>();
    Convoy convoy = MakeConvoy(runtime);
    engine::CreateGameObject("PivotMenuCameras", &convoy.locomotive->transform())
        ->transform()
        .SetLocalPosition({0.5f, 1.5f, 4});
    // With the locomotive and wagon scripts disabled, the convoy is moved by its root alone, and
    // their updates add nothing to the camera's frame.
    convoy.locomotive->SetEnabled(false);
    for (railmoor::TrainJoint* wagon : convoy.locomotive->convoy)
        wagon->SetEnabled(false);
    runtime.Frame(0);
    convoy.locomotive->SetCamera(static_cast<int32_t>(state.range(0)));
    float z = 0;
    for (auto _ : state) {
        // 0.4 a frame at 60 frames a second is 24 units a second, so the camera has a moving
        // target to follow.
        z += 0.4f;
        convoy.root->transform().SetPosition({0, 0, z});
        runtime.Frame(1.0 / 60);
    }
}
// The argument goes straight to SetCamera, one run for each index from 0 to 6.
BENCHMARK(BM_CameraFrameInView)->DenseRange(0, 6);

}  // namespace
