#pragma once
// The halo round a lit lamp: the particle system on the lamp's object glows while the lamp's
// light is on, whoever switched it.
#include "engine/core/component.h"

namespace engine {
class Light;
class ParticleSystem;
}  // namespace engine

namespace railmoor {

class LampGlow : public engine::Component {
  public:
    void Awake() override;
    void LateUpdate() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    // Both on this component's own object, so they live as long as it does.
    engine::Light* light_ = nullptr;
    engine::ParticleSystem* halo_ = nullptr;
};

// Sets `halo` up as a steady soft glow of `size` metres at its object's centre.
void MakeHalo(engine::ParticleSystem& halo, float size);

}  // namespace railmoor
