#pragma once
// A walking figure: it turns to face its walk target and walks to it at a steady pace, swinging
// its legs ("LegL", "LegR") and arms ("ArmL", "ArmR") if it has them, and stands still there.
#include "engine/core/component.h"

namespace engine {
class Transform;
}

namespace railmoor {

class PassengerController : public engine::Component {
  public:
    // The walk target; the figure stands while it is null.
    engine::Transform* waypointPosition = nullptr;
    bool walking = false;
    float walkingSpeed = 1.3f;
    // Steps per second, and how far a leg swings, degrees.
    float stride = 1.8f;
    float swing = 28;

    bool Arrived() const { return arrived_; }

    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    void SwingLimbs(float angle);

    float phase_ = 0;
    bool arrived_ = false;
};

}  // namespace railmoor
