#pragma once
// A clock face's two hands set from the sky's hour every frame. The hour hand steps once an
// hour, the minute hand once a minute.
#include <cstdint>

#include "engine/core/component.h"

namespace engine {
class Transform;
}

namespace railmoor {

class ClockScript : public engine::Component {
  public:
    engine::Transform* hours = nullptr;  // the hands, children of the clock face
    engine::Transform* minutes = nullptr;
    // State: the hour shown and its parts.
    float dayTime = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;

    void Start() override { Show(); }
    void Update() override { Show(); }
    bool WantsFixedUpdate() const override { return false; }

    // The hands for `time` in hours (0 to 24).
    void ShowTime(float time);

  private:
    void Show();
};

}  // namespace railmoor
