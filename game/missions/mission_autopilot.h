#pragma once
// Drives a mission route as a player would: the same lever gestures as the free-play autopilot,
// below the safe speed of every curve ahead, braking to a stand in the zone of each station the
// route stops at and running through the others.
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "game/data/train.h"

namespace railmoor {

class RouteAhead;

class MissionAutopilot : public engine::Component {
  public:
    // Fractions of each curve's safe speed and of the brake's full strength counted on.
    float curveMargin = 0.85f;
    float brakeMargin = 0.5f;
    // The driving view (0..6) to show on the road; -1 leaves the views to the player.
    int32_t camera = -1;

    MissionAutopilot();
    ~MissionAutopilot() override;
    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    static constexpr int kThrottleFinger = 0;
    static constexpr int kBrakeFinger = 1;
    std::unique_ptr<RouteAhead> plan_;
    bool viewSet_ = false;
};

}  // namespace railmoor
