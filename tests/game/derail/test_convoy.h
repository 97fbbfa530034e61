/*
 * Supplies the world and the vehicles that derail tests run in. The constructor prepares the path
 * and the ground, Build then creates the vehicles through Vehicle and runs a zero-length frame,
 * and Run advances the simulation. Build has to come before Vehicles, because root is null until
 * then. Gravity is engine-wide state, so it is saved at the start and put back by the destructor.
 */
#pragma once
// A physical test convoy on a straight level path above a static ground slab: a locomotive and
// `wagons` cars under one root tagged "Convoy", each vehicle with a kinematic rigid body, a
// "MeshPivot" body renderer and an inactive "Colliders" box, as the vehicle templates build them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/track/train_joint.h"
#include "game/track/vort_train_engine.h"
#include "tests/game/loco/loco_fixtures.h"

namespace railmoor::derail_testing {

inline constexpr float kLength = 10;
inline constexpr float kGap = 0.5f;

class TestConvoy : public ::testing::Test {
  protected:
    TestConvoy() {
        // Equals the frame length used by Run, so each frame there covers one fixed step.
        engine::Time::SetFixedDeltaTime(0.02f);
        normalGravity = engine::Physics::gravity();
        path = loco_fixtures::Straight(std::vector<float>(40, 5));
        engine::GameObject* ground = engine::CreateGameObject("Ground");
        // The slab is 2 high and centred at y = -1, so its top lies at y = 0. In z it reaches from
        // -100 to 300, which leaves room for the locomotive and up to 14 wagons.
        ground->transform().SetPosition({0, -1, 100});
        ground->AddComponent<engine::BoxCollider>()->size = {400, 2, 400};
    }
    ~TestConvoy() override { engine::Physics::SetGravity(normalGravity); }

    // The convoy standing on the path, the locomotive at the front, facing +z.
    void Build(int wagons) {
        root = engine::CreateGameObject("Convoy");
        root->SetTag("Convoy");
        engine::GameObject* front = Vehicle("Locomotive", 60, true);
        e = front->AddComponent<VortTrainEngine>();
        e->waypoints = &path;
        e->SetWaypointIndex(30);
        for (int i = 0; i < wagons; ++i) {
            // Centres are 10.5 apart: the first wagon stands at 49.5, the second at 39.
            const float z = 60 - static_cast<float>(i + 1) * (kLength + kGap);
            auto* joint =
                Vehicle("Wagon " + std::to_string(i), z, false)->AddComponent<TrainJoint>();
            joint->mainEngine = e;
            e->convoy.push_back(joint);
        }
        runtime.Frame(0);
    }

    std::vector<engine::GameObject*> Vehicles() const {
        std::vector<engine::GameObject*> all;
        for (engine::Transform* child : root->transform().children())
            all.push_back(&child->gameObject());
        return all;
    }

    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame, where a plain cast would cut a quotient
        // just under it: 1.5 seconds give 75 frames, and less than 0.01 gives none.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i)
            runtime.Frame(0.02);
    }

    engine::Runtime runtime;
    engine::Vector3 normalGravity;
    TrainPath path;
    engine::GameObject* root = nullptr;
    VortTrainEngine* e = nullptr;

  private:
    engine::GameObject* Vehicle(const std::string& name, float z, bool isLocomotive) {
        engine::GameObject* vehicle = engine::CreateGameObject(name, &root->transform());
        vehicle->transform().SetPosition({0, 0.05f, z});
        engine::GameObject* pivot = engine::CreateGameObject("MeshPivot", &vehicle->transform());
        pivot->transform().SetLocalPosition({0, 2, 0});
        loco_fixtures::AddBody(pivot->transform(), isLocomotive ? "Cab" : "Body", {3, 4, kLength});
        engine::GameObject* colliders =
            engine::CreateGameObject("Colliders", &vehicle->transform());
        engine::GameObject* box = engine::CreateGameObject("Box", &colliders->transform());
        auto* collider = box->AddComponent<engine::BoxCollider>();
        // The box spans y 0 to 4 in the vehicle's own frame, so the vehicle's origin is at its
        // underside, 0.05 above the slab.
        collider->center = {0, 2, 0};
        collider->size = {3, 4, kLength};
        colliders->SetActive(false);
        auto* body = vehicle->AddComponent<engine::Rigidbody>();
        body->SetMass(40000);
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        return vehicle;
    }
};

}  // namespace railmoor::derail_testing
