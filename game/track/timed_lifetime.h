#pragma once
// Destroys its own object a fixed time (game seconds) after it starts. Short-lived copies carry
// it so they go on time even when whatever made them is destroyed first.
#include "engine/core/component.h"

namespace railmoor {

class TimedLifetime : public engine::Component {
  public:
    explicit TimedLifetime(float seconds) : seconds_(seconds) {}
    void Start() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    engine::Routine DestroyLater();
    float seconds_;
};

}  // namespace railmoor
