#pragma once
// Turns its object to face the main camera every frame, then by an extra rotation about its own
// axes (a sign drawn facing away from +z, a sprite lying on its side).
#include "engine/core/component.h"

namespace railmoor {

class FaceCamera : public engine::Component {
  public:
    float x = 0, y = 0, z = 0;  // degrees

    void LateUpdate() override;
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
