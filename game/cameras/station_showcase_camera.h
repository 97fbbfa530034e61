#pragma once
// The view while the convoy stands at a station: the camera stands off the locomotive's front
// quarter, beside the platform, and turns slowly round it so the train is shown off behind the
// station HUD.
#include "engine/core/component.h"

namespace railmoor {

class StationShowcaseCamera : public engine::Component {
  public:
    float distance = 24;
    float height = 6;
    // Degrees from straight ahead of the locomotive at the start of the turn, and the swing
    // either side of it.
    float startAngle = 35;
    float swing = 20;
    float degreesPerSecond = 4;

    void LateUpdate() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    float elapsed_ = 0;
};

}  // namespace railmoor
