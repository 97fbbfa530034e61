#pragma once
// The wheel clip of a vehicle whose wheels are not physics wheels (the Vortan's tender): its
// wheels spin about their local right axis, one full turn per second at playback speed 1. The
// locomotive sets the speed to speed / wheel perimeter, so the wheels roll with the track.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace railmoor {

class WheelAnimation : public engine::Component {
  public:
    std::string clipName = "AnimationWheels";
    std::vector<engine::Transform*> wheels;

    // Sets the playback speed of the named clip; a name this component does not play is ignored.
    void SetSpeed(std::string_view clip, float playbackSpeed);
    float speed() const { return speed_; }

    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    float speed_ = 1;
};

}  // namespace railmoor
