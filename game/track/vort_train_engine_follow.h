#pragma once
// The part of the locomotive's physics step that every wagon repeats on its own: carry the path
// cursor by the step's travel, place and turn the body between the two samples around it, build a
// sideways roll from the curvature and the speed, and smooth that roll. Each vehicle keeps its own
// cursor and roll state; the locomotive's settings drive them all, so a wagon rolls from the curve
// under itself even when the locomotive has already left it.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "game/track/heading_memo.h"
#include "game/track/train_path_item.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace railmoor {

// The locomotive's roll settings, which its wagons share.
struct RollSettings {
    float stability = 10;
    float rotationFactor = 30;
    float rotationMultiplier = 10;
    float rotationDamping = 20;
    float maxStableAngle = 15;
};

// True when a roll read back as an Euler angle (0..360) lies beyond the limit on either side:
// exactly the limit still holds.
inline bool RollBeyondLimit(float roll, float maxStableAngle) {
    return roll > maxStableAngle && roll < 360.0f - maxStableAngle;
}

class PathFollower : public engine::Component {
  public:
    // Segment index of the cursor; setting it also sets waypointNext.
    int32_t waypointIndex() const { return waypointIndex_; }
    void SetWaypointIndex(int32_t index);
    int32_t waypointNext = 1;
    // Offset of the cursor along its segment, metres.
    float position = 0;
    // Rotation of the sample at which the current segment starts.
    engine::Quaternion targetRotation = engine::Quaternion::identity;
    // Smoothed roll reference.
    engine::Quaternion centerRotation = engine::Quaternion::identity;
    // Roll impulse from curvature, degrees.
    float rotationForce = 0;
    // Child "Colliders": collision boxes, active only after a derailment.
    engine::GameObject* boxCollider = nullptr;
    engine::Transform* transformRef = nullptr;

    // Values of the current step, kept as fields so that the step allocates nothing.
    float friction = 0, brakeForce = 0, cMass = 0, cP = 0, maxEngForce = 0;
    float predictedPos = 0, currDistance = 0, totalSum = 0;
    int32_t ptIndex = 0;
    engine::Quaternion slerp = engine::Quaternion::identity;
    engine::Vector3 dir;
    engine::Quaternion targetRot = engine::Quaternion::identity;
    engine::Quaternion slerpCenter = engine::Quaternion::identity;

    // The track path this vehicle runs on; empty until the convoy is placed.
    virtual const TrainPath& Path() const = 0;

  protected:
    // Runs after every change of the segment index.
    virtual void OnWaypointIndexSet() {}

    // Moves the cursor by a signed distance and places the body on the path; a segment change
    // takes the new segment's start rotation as targetRotation.
    void MoveAlongPath(float displacement);
    // Yaw and pitch blend from the segment's start to the next sample across the segment; the
    // roll stays. Facing backwards (direction -1) turns the body 180 degrees.
    void OrientAlongPath(int32_t direction);
    // The curve's roll impulse grows with the cube of the speed; running backwards triples it.
    void AddCurveImpulse(float speed, int32_t direction, float stability, float dt);
    // Lets the roll follow its reference; true when it has passed the stability limit.
    bool SmoothRoll(float speed, float dt, const RollSettings& settings);

  private:
    // The body's roll, kept as an angle while the body keeps the rotation the step gave it;
    // read back from the rotation only after something else turned it.
    float BodyRoll();
    void SetBody(const engine::Quaternion& rotation, float roll);
    // The roll of centerRotation, kept as an angle in the same way.
    float CenterRoll();

    int32_t waypointIndex_ = 0;
    // The headings of the segment's two samples, worked out once per segment.
    SegmentHeadings headings_;
    // The turn about the forward axis by the body's roll: the step that sets a roll turns the
    // body by it, and the next step starts from it.
    struct ForwardTurn {
        float degrees = 0;
        engine::Quaternion turn = engine::Quaternion::identity;
        bool valid = false;
        const engine::Quaternion& Of(float roll);
    };
    ForwardTurn body_turn_;
    engine::Quaternion body_rotation_ = engine::Quaternion::identity;
    float body_roll_ = 0;
    bool body_set_ = false;
    engine::Quaternion center_rotation_ = engine::Quaternion::identity;
    float center_roll_ = 0;
    bool center_set_ = false;
    // The body's heading without its roll, and which way it faces, from OrientAlongPath.
    engine::Quaternion yaw_pitch_ = engine::Quaternion::identity;
    bool backwards_ = false;
};

}  // namespace railmoor
