#pragma once
// Keeps a fixed world offset to a target and looks at it: the offset is measured when the
// component starts (or is sent the start-up message "Start" again).
#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace railmoor {

class ViewPortCamera : public engine::Component {
  public:
    engine::Transform* target = nullptr;
    engine::Vector3 positionVariation;

    ViewPortCamera();
    void Start() override;
    void Update() override;
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
