#include "game/track/vort_train_engine_follow.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "game/track/path_cursor.h"

namespace railmoor {

using engine::Quaternion;
using engine::Vector3;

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
        targetRotation = path[waypointIndex_].rotation;
    }
    predictedPos = carry.offset;
    position = predictedPos;
    const TrainPathItem& here = path[waypointIndex_];
    transformRef->SetPosition(
        Vector3::Lerp(here.position, path[waypointNext].position, position / here.distance));
}

void PathFollower::OrientAlongPath(int32_t direction) {
    const TrainPath& path = Path();
    float roll = body_euler_.Of(transformRef->rotation()).z;
    const Vector3& from = segment_start_euler_.Of(targetRotation);
    const Vector3& to = segment_end_euler_.Of(path[waypointNext].rotation);
    Quaternion qA = Quaternion::Euler(from.x, from.y, roll);
    Quaternion qB = Quaternion::Euler(to.x, to.y, roll);
    slerp = Quaternion::Slerp(qA, qB, position / path[waypointIndex_].distance);
    Vector3 blended = slerp.EulerAngles();
    dir = Vector3{blended.x, blended.y, roll};
    static const Quaternion kTurnedAround = Quaternion::Euler(0, 180.0f, 0);
    static const Quaternion kAhead = Quaternion::Euler(0, 0.0f, 0);
    targetRot = Quaternion::Euler(dir) * (direction < 0 ? kTurnedAround : kAhead);
    transformRef->SetRotation(targetRot);
}

void PathFollower::AddCurveImpulse(float speed, int32_t direction, float stability, float dt) {
    const TrainPathItem& here = Path()[waypointIndex_];
    rotationForce = (rotationForce + here.curveIntensity * dt * speed * speed * speed *
                                         static_cast<float>(here.normalDir)) /
                    stability;
    if (direction == -1)
        rotationForce *= 3;
}

bool PathFollower::SmoothRoll(float speed, float dt, const RollSettings& settings) {
    float running = std::fabs(speed);
    Vector3 body = body_euler_.Of(transformRef->rotation());
    Quaternion qC =
        Quaternion::Euler(body.x, body.y, center_euler_.Of(centerRotation).z + rotationForce);
    slerpCenter = Quaternion::Slerp(centerRotation, qC, 0.25f);
    centerRotation =
        Quaternion::Slerp(centerRotation, slerpCenter,
                          running / (settings.rotationFactor * settings.rotationMultiplier));
    // At a standstill the parameter is infinite and clamps to 1: the reference snaps upright.
    centerRotation =
        Quaternion::Slerp(centerRotation, Quaternion::Euler(body.x, body.y, 0),
                          settings.rotationFactor / (running * settings.rotationMultiplier));
    Quaternion rolled = Quaternion::Euler(body.x, body.y, center_euler_.Of(centerRotation).z);
    transformRef->SetRotation(
        Quaternion::Slerp(transformRef->rotation(), rolled, settings.rotationDamping * dt));
    return RollBeyondLimit(body_euler_.Of(transformRef->rotation()).z, settings.maxStableAngle);
}

}  // namespace railmoor
