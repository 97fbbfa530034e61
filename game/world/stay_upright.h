#pragma once
// Keeps its object level in the world whatever its parent does: rain hung on a camera that
// pitches and rolls still falls straight down.
#include "engine/core/component.h"

namespace railmoor {

class StayUpright : public engine::Component {
  public:
    void Awake() override { Level(); }
    void LateUpdate() override { Level(); }
    bool WantsFixedUpdate() const override { return false; }

  private:
    void Level();
};

}  // namespace railmoor
