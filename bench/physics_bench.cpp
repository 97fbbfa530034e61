// The physics world's step with a train of 25 kinematic cars running through trigger zones over
// terrain, and a ray cast down onto a 512 x 512 heightfield.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/heightfield_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {

using engine::Vector3;

constexpr float kDt = 0.02f;
constexpr std::size_t kSamples = 512;
constexpr float kCell = 2.0f;  // a terrain tile of about a kilometre

// Rolling hills, 512 x 512 samples, the grid starting at the origin.
engine::HeightfieldCollider* Terrain() {
    std::vector<float> heights(kSamples * kSamples);
    for (std::size_t z = 0; z < kSamples; ++z)
        for (std::size_t x = 0; x < kSamples; ++x) {
            const auto fx = static_cast<float>(x), fz = static_cast<float>(z);
            heights[z * kSamples + x] = 20 * std::sin(0.013f * fx) * std::cos(0.017f * fz) +
                                        3 * std::sin(0.21f * (fx + fz));
        }
    auto* terrain =
        engine::CreateGameObject("Terrain")->AddComponent<engine::HeightfieldCollider>();
    terrain->SetHeights(kSamples, kSamples, std::move(heights), {kCell, kCell});
    return terrain;
}

void BM_StepWithKinematicTrain(benchmark::State& state) {
    engine::Runtime runtime;
    Terrain();
    std::vector<engine::Rigidbody*> cars;
    for (int i = 0; i < 25; ++i) {
        auto* object = engine::CreateGameObject("Car");
        object->AddComponent<engine::BoxCollider>()->size = {3, 4, 14};
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        cars.push_back(body);
    }
    for (int i = 0; i < 4; ++i) {
        auto* zone = engine::CreateGameObject("Zone")->AddComponent<engine::BoxCollider>();
        zone->isTrigger = true;
        zone->size = {40, 20, 40};
        float a = 1.57f * static_cast<float>(i);
        zone->transform().SetPosition({512 + 300 * std::sin(a), 30, 512 + 300 * std::cos(a)});
    }
    engine::PhysicsWorld& world = engine::Physics::World();
    float t = 0;
    for (auto _ : state) {
        t += kDt;
        for (size_t i = 0; i < cars.size(); ++i) {
            float a = 0.08f * t - 0.05f * static_cast<float>(i);  // 24 m/s round a 300 m circle
            cars[i]->transform().SetPositionAndRotation(
                {512 + 300 * std::sin(a), 30, 512 + 300 * std::cos(a)},
                engine::Quaternion::Euler(0, a * engine::Mathf::Rad2Deg + 90, 0));
        }
        world.Step(kDt);
    }
}
BENCHMARK(BM_StepWithKinematicTrain);

void BM_RaycastOnLargeHeightfield(benchmark::State& state) {
    engine::Runtime runtime;
    Terrain();
    engine::RaycastHit hit;
    float x = 0;
    for (auto _ : state) {
        x = x > 1000 ? 3 : x + 7.31f;
        // Straight down from above the highest hill, as ground probes do.
        bool found = engine::Physics::Raycast({x, 100, 1000 - x}, Vector3::down, 200,
                                              engine::LayerMask::kAllLayers, hit);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_RaycastOnLargeHeightfield);

void BM_SlantedRaycastAcrossHeightfield(benchmark::State& state) {
    engine::Runtime runtime;
    Terrain();
    engine::RaycastHit hit;
    float z = 0;
    for (auto _ : state) {
        z = z > 1000 ? 3 : z + 7.31f;
        // A long shallow ray, as from a camera looking across the land.
        bool found = engine::Physics::Raycast({0, 60, z}, Vector3{1, -0.08f, 0.2f}, 1500,
                                              engine::LayerMask::kAllLayers, hit);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_SlantedRaycastAcrossHeightfield);

}  // namespace
