#include "game/track/vort_train_engine_follow.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "game/track/path_cursor.h"

namespace railmoor {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

// A turn about the forward axis alone; Euler(x, y, z) is Euler(x, y, 0) * AboutForward(z).
Quaternion AboutForward(float degrees) {
    float half = degrees * engine::Mathf::Deg2Rad * 0.5f;
    return {0, 0, std::sin(half), std::cos(half)};
}

float WrapDegrees(float degrees) {
    float wrapped = engine::Mathf::Repeat(degrees, 360.0f);
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

const Quaternion& PathFollower::ForwardTurn::Of(float roll) {
    // By value: -0 and +0 turn apart in the sign of a zero.
    if (!valid || roll != degrees || std::signbit(roll) != std::signbit(degrees)) {
        degrees = roll;
        turn = AboutForward(roll);
        valid = true;
    }
    return turn;
}

void PathFollower::SetWaypointIndex(int32_t index) {
    waypointIndex_ = index;
    waypointNext = NextSample(Path(), index);
    OnWaypointIndexSet();
}

void PathFollower::MoveAlongPath(float displacement) {
    const TrainPath& path = Path();
    predictedPos = position + displacement;
    PathCarry carry = CarryAlongPath(path, waypointIndex_, predictedPos);
    ptIndex = carry.index;
    currDistance = carry.runningSum;
    totalSum = carry.passed;
    if (carry.index != waypointIndex_) {
        SetWaypointIndex(carry.index);
        targetRotation = ItemAt(path, waypointIndex_).rotation;
    }
    predictedPos = carry.offset;
    position = predictedPos;
    const TrainPathItem& here = ItemAt(path, waypointIndex_);
    transformRef->SetPosition(Vector3::Lerp(here.position, ItemAt(path, waypointNext).position,
                                            position / here.distance));
}

float PathFollower::BodyRoll() {
    const Quaternion& body = transformRef->rotation();
    if (!body_set_ || body != body_rotation_) {
        // Placed from elsewhere (spawn, respawn, a wreck): read the roll back once.
        body_rotation_ = body;
        body_roll_ = body.Roll();
        body_set_ = true;
    }
    return body_roll_;
}

float PathFollower::CenterRoll() {
    if (!center_set_ || centerRotation != center_rotation_) {
        center_rotation_ = centerRotation;
        center_roll_ = centerRotation.Roll();
        center_set_ = true;
    }
    return center_roll_;
}

void PathFollower::SetBody(const Quaternion& rotation, float roll) {
    transformRef->SetRotation(rotation);
    body_rotation_ = transformRef->rotation();
    body_roll_ = roll;
    body_set_ = true;
}

void PathFollower::OrientAlongPath(int32_t direction) {
    const TrainPath& path = Path();
    const float roll = BodyRoll();
    // Both ends share the body's roll, which leaves the blend's forward axis alone: blend the
    // headings, read the blend's pitch and yaw, and put the roll back on.
    // The start first: on a new segment it takes over the heading that ended the last one.
    const Quaternion& from = headings_.Start(targetRotation);
    const Quaternion& to = headings_.End(ItemAt(path, waypointNext).rotation);
    const float across = position / ItemAt(path, waypointIndex_).distance;
    Quaternion heading = Quaternion::SlerpUnits(from, to, engine::Mathf::Clamp01(across));
    const Quaternion turn = body_turn_.Of(roll);
    slerp = heading * turn;
    Vector2 blended = heading.PitchYaw();
    dir = Vector3{blended.x, blended.y, roll};
    yaw_pitch_ = YawPitch(dir.x, dir.y);
    backwards_ = direction < 0;
    static const Quaternion kTurnedAround = Quaternion::Euler(0, 180.0f, 0);
    targetRot = yaw_pitch_ * turn;
    if (backwards_) {
        targetRot = targetRot * kTurnedAround;
        SetBody(targetRot, targetRot.Roll());
    } else {
        SetBody(targetRot, roll);
    }
}

void PathFollower::AddCurveImpulse(float speed, int32_t direction, float stability, float dt) {
    const TrainPathItem& here = ItemAt(Path(), waypointIndex_);
    rotationForce = (rotationForce + here.curveIntensity * dt * speed * speed * speed *
                                         static_cast<float>(here.normalDir)) /
                    stability;
    if (direction == -1)
        rotationForce *= 3;
}

bool PathFollower::SmoothRoll(float speed, float dt, const RollSettings& settings) {
    float running = std::fabs(speed);
    // The body as the path left it: its heading without roll, and its roll.
    float body_roll = BodyRoll();
    Quaternion yaw_pitch = yaw_pitch_;
    if (backwards_ || transformRef->rotation() != body_rotation_) {
        Vector3 body = transformRef->rotation().EulerAngles();
        yaw_pitch = YawPitch(body.x, body.y);
        body_roll = body.z;
    }
    // The roll reference stays on the body's heading, so each of its blends is a turn about the
    // forward axis alone: a blend of two angles the short way round, as a slerp would give.
    auto blend = [](float from, float to, float t) {
        return WrapDegrees(from + engine::Mathf::DeltaAngle(from, to) * engine::Mathf::Clamp01(t));
    };
    const float center = CenterRoll();
    const float nudged = blend(center, center + rotationForce, 0.25f);
    slerpCenter = yaw_pitch * AboutForward(nudged);
    float target_roll =
        blend(center, nudged, running / (settings.rotationFactor * settings.rotationMultiplier));
    // At a standstill the parameter is infinite and clamps to 1: the reference snaps upright.
    target_roll =
        blend(target_roll, 0, settings.rotationFactor / (running * settings.rotationMultiplier));
    centerRotation = yaw_pitch * AboutForward(target_roll);
    center_rotation_ = centerRotation;
    center_roll_ = target_roll;
    // The body swings towards the reference about its forward axis too.
    float roll = blend(body_roll, target_roll, settings.rotationDamping * dt);
    SetBody(yaw_pitch * body_turn_.Of(roll), roll);
    return RollBeyondLimit(roll, settings.maxStableAngle);
}

}  // namespace railmoor
