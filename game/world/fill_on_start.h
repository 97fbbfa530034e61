#pragma once
// Fills its object's particle system at the start with as many particles as it keeps alive
// while it runs, spread through its shape, so rain or snow does not begin as an empty sky.
#include "engine/core/component.h"

namespace railmoor {

class FillOnStart : public engine::Component {
  public:
    void Start() override;
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
