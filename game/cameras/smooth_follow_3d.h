#pragma once
// Keeps the camera behind (or, with a negative distance, in front of) a target: with smooth
// rotation the yaw and the height ease after the target's, else the camera sits rigidly at the
// target's local point (0, height, -distance). It follows only while `inGame` is set: the
// station showcase clears it, the departure sets it.
#include "engine/core/component.h"

namespace engine {
class Transform;
}

namespace railmoor {

class SmoothFollow3D : public engine::Component {
  public:
    engine::Transform* target = nullptr;
    float distance = 3;
    float height = 3;
    float heightDamping = 5;
    bool smoothRotation = true;
    float rotationDamping = 10;
    bool inGame = false;

    SmoothFollow3D();
    // Also reached as the start-up message "Start": smooth rotation comes back on.
    void Start() override { smoothRotation = true; }
    void LateUpdate() override;
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
