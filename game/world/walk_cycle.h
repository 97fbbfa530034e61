#pragma once
// A walker's gait, worked out from the distance its object has walked since the last frame: the
// legs swing about the hips, the arms against them, and the body sinks as the legs spread, so
// the feet keep to the ground and keep pace with it at any speed. Standing still, the limbs come
// together again within a fraction of a second; while time stands still the pose is kept. Out
// of every camera's sight (`NPCPathFollow::kSightDistance`), or while nothing is drawn, nothing
// is worked out. The frame allocates nothing.
#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}  // namespace engine

namespace railmoor {

class WalkCycle : public engine::Component {
  public:
    // Seconds the limbs take to come together, or to swing out fully, when walking stops or
    // starts.
    static constexpr float kEaseSeconds = 0.25f;
    // Slower than this (m/s) counts as standing.
    static constexpr float kStandingSpeed = 0.05f;

    // Carries the figure above the legs; sinks as they spread. Its rest place is its local
    // origin.
    engine::Transform* body = nullptr;
    // Pivots at the hips and shoulders, turned about their x axes; their rest turn is none.
    engine::Transform* leftLeg = nullptr;
    engine::Transform* rightLeg = nullptr;
    engine::Transform* leftArm = nullptr;
    engine::Transform* rightArm = nullptr;
    // Hip height above the soles, metres.
    float legLength = 0.86f;
    // Metres walked in one whole cycle: a step of each foot.
    float strideLength = 1.4f;
    // Largest turn of a leg either way, degrees; the arms swing `armShare` of it.
    float swingDegrees = 24;
    float armShare = 0.7f;

    void LateUpdate() override;
    bool WantsFixedUpdate() const override { return false; }

    // Where in its cycle the walker is, radians 0..2 pi, and how far its swing has eased in
    // (0 standing, 1 walking).
    float Phase() const { return phase_; }
    float Swing() const { return swing_; }

  private:
    void Pose();

    engine::Vector3 last_;
    float phase_ = 0;
    float swing_ = 0;
    int sightCheckIn_ = 0;
    bool inSight_ = false;
};

}  // namespace railmoor
