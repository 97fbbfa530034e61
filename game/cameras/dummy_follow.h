#pragma once
// Keeps its object at the target's position (not its rotation) every frame: a marker or light
// that goes along with something without turning with it.
#include "engine/core/component.h"

namespace engine {
class Transform;
}

namespace railmoor {

class DummyFollow : public engine::Component {
  public:
    engine::Transform* target = nullptr;

    void Update() override;
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
