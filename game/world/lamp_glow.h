#pragma once
// The halo round a lit lamp: its child "Halo" is shown while the lamp's light is on, whoever
// switched it.
#include "engine/core/component.h"

namespace engine {
class GameObject;
class Light;
}  // namespace engine

namespace railmoor {

class LampGlow : public engine::Component {
  public:
    void Awake() override;
    void LateUpdate() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    // The light on this component's object and the halo below it live as long as it does.
    engine::Light* light_ = nullptr;
    engine::GameObject* halo_ = nullptr;
};

}  // namespace railmoor
