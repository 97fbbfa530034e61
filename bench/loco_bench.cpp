// One physics step of a locomotive pulling 20 wagons round a wide curve: the locomotive's step
// and every wagon's, as the frame loop runs them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "game/track/train_joint.h"
#include "game/track/vort_train_engine.h"

namespace {

using railmoor::TrainJoint;
using railmoor::TrainPath;
using railmoor::VortTrainEngine;

// A circle of 2000 samples, 2 km round, curving by 0.18 degrees per metre.
TrainPath Loop() {
    constexpr std::size_t kCount = 2000;
    constexpr double kRadius = 318.3;
    TrainPath path(kCount);
    auto point = [](std::size_t i) {
        double a = 2 * 3.14159265358979323846 * static_cast<double>(i % kCount) / kCount;
        return engine::Vector3{static_cast<float>(kRadius * std::sin(a)), 0,
                               static_cast<float>(kRadius * std::cos(a))};
    };
    for (std::size_t i = 0; i < kCount; ++i) {
        engine::Vector3 from = point(i), to = point(i + 1);
        path[i].position = from;
        path[i].rotation = engine::Quaternion::LookRotation(to - from);
        path[i].distance = engine::Vector3::Distance(from, to);
        path[i].curveIntensity = 360.0f / kCount / path[i].distance;
        path[i].normalDir = 1;
        path[i].horizont = 1;
        path[i].inclination = 0.01f * static_cast<float>(std::sin(static_cast<double>(i) * 0.05));
    }
    return path;
}

void BM_ConvoyPhysicsStep(benchmark::State& state) {
    engine::Runtime runtime;
    TrainPath path = Loop();
    auto* e = engine::CreateGameObject("Locomotive")->AddComponent<VortTrainEngine>();
    e->waypoints = &path;
    e->SetWaypointIndex(100);
    for (int n = 0; n < 20; ++n) {
        auto* wagon = engine::CreateGameObject("Wagon")->AddComponent<TrainJoint>();
        wagon->mainEngine = e;
        wagon->SetWaypointIndex((2000 + 98 - 8 * n) % 2000);
        e->convoy.push_back(wagon);
    }
    runtime.Frame(0);  // starts
    e->speed = 20;
    e->potency = 8000;
    engine::Time::State().in_fixed_step = true;
    for (auto _ : state) {
        e->FixedUpdate();
        for (TrainJoint* wagon : e->convoy)
            wagon->FixedUpdate();
        // Hold the speed so that every iteration runs the same kind of step.
        e->speed = 20;
        benchmark::DoNotOptimize(e->position);
    }
    engine::Time::State().in_fixed_step = false;
    state.SetItemsProcessed(state.iterations() * 21);
}
BENCHMARK(BM_ConvoyPhysicsStep);

}  // namespace
