#pragma once
// A wagon's physical set-up for when it runs as a free rigid body after a derailment: its centre
// of mass. The engine has no wheel colliders, so the wheels of a free wagon are not spun here.
#include <vector>

#include "engine/core/component.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace railmoor {

class WagonEngine : public engine::Component {
  public:
    engine::GameObject* centerOfMass = nullptr;
    std::vector<engine::Transform*> listOfWheels;
    engine::Rigidbody* currentRigidbody = nullptr;

    // The own rigid body's centre of mass becomes centerOfMass's local position.
    void Start() override;
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
