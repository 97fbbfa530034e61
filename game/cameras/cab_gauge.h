#pragma once
// A dial of a cab interior whose needle (the child "Needle") follows the same readings as the
// driving HUD's gauges: the speed against the locomotive's top speed, or the power against its
// full power. The needle turns about the dial's own z axis across `sweepDegrees`, clockwise
// from `zeroAngle` as the reading grows.
#include "engine/core/component.h"

namespace engine {
class Transform;
}

namespace railmoor {

class VortTrainEngine;

class CabGauge : public engine::Component {
  public:
    enum class Reading { Speed, Power };

    Reading reading = Reading::Speed;
    float zeroAngle = 135;
    float sweepDegrees = 270;

    void Start() override;
    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

    // The reading's share of its full scale, 0..1.
    static float Fraction(Reading reading, const VortTrainEngine& locomotive);

  private:
    engine::Transform* needle_ = nullptr;
};

}  // namespace railmoor
