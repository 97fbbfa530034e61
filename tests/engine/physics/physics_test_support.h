#pragma once
// Scene helpers for the physics tests: a runtime stepping exactly one physics step per frame,
// boxes and bodies, and a component that records trigger and collision calls.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace physics_test {

inline constexpr float kDt = 0.02f;  // the runtime's fixed step
inline constexpr float kG = 9.81f;

inline ::testing::AssertionResult Near(const engine::Vector3& actual,
                                       const engine::Vector3& expected, float tolerance) {
    if (actual.ApproxEquals(expected, tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within "
           << tolerance << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Records every trigger and collision call it receives, in order.
class ContactLog : public engine::Component {
  public:
    struct Entry {
        std::string kind;  // "enter", "exit" or "collision"
        engine::Collider* other;
        engine::Collision collision;
    };
    std::vector<Entry> entries;

    void OnTriggerEnter(engine::Collider& other) override {
        entries.push_back({"enter", &other, {}});
    }
    void OnTriggerExit(engine::Collider& other) override {
        entries.push_back({"exit", &other, {}});
    }
    void OnCollisionEnter(const engine::Collision& c) override {
        entries.push_back({"collision", c.collider, c});
    }
    int Count(std::string_view kind) const {
        int n = 0;
        for (const Entry& e : entries)
            n += e.kind == kind;
        return n;
    }
    std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        for (const Entry& e : entries)
            kinds.push_back(e.kind);
        return kinds;
    }
};

class PhysicsTest : public ::testing::Test {
  public:
    engine::Runtime runtime;

    void Steps(int n) { runtime.RunFrames(n, kDt); }

    // A box collider on a new object; static unless given a body.
    engine::BoxCollider* Box(const std::string& name, const engine::Vector3& position,
                             const engine::Vector3& size, int layer = 0) {
        engine::GameObject* object = engine::CreateGameObject(name);
        object->SetLayer(layer);
        object->transform().SetPosition(position);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->size = size;
        return box;
    }

    engine::Rigidbody* BodyBox(const std::string& name, const engine::Vector3& position,
                               const engine::Vector3& size, bool kinematic = false) {
        engine::BoxCollider* box = Box(name, position, size);
        auto* body = box->gameObject().AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(kinematic);
        return body;
    }
};

}  // namespace physics_test
