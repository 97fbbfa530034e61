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
    float roll = transformRef->rotation().EulerAngles().z;
    Vector3 from = targetRotation.EulerAngles();
    Vector3 to = path[waypointNext].rotation.EulerAngles();
    Quaternion qA = Quaternion::Euler(from.x, from.y, roll);
    Quaternion qB = Quaternion::Euler(to.x, to.y, roll);
    slerp = Quaternion::Slerp(qA, qB, position / path[waypointIndex_].distance);
    Vector3 blended = slerp.EulerAngles();
    dir = Vector3{blended.x, blended.y, roll};
    targetRot = Quaternion::Euler(dir) * Quaternion::Euler(0, direction < 0 ? 180.0f : 0.0f, 0);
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
    Vector3 body = transformRef->rotation().EulerAngles();
    Quaternion qC =
        Quaternion::Euler(body.x, body.y, centerRotation.EulerAngles().z + rotationForce);
    slerpCenter = Quaternion::Slerp(centerRotation, qC, 0.25f);
    centerRotation =
        Quaternion::Slerp(centerRotation, slerpCenter,
                          running / (settings.rotationFactor * settings.rotationMultiplier));
    // At a standstill the parameter is infinite and clamps to 1: the reference snaps upright.
    centerRotation =
        Quaternion::Slerp(centerRotation, Quaternion::Euler(body.x, body.y, 0),
                          settings.rotationFactor / (running * settings.rotationMultiplier));
    Quaternion rolled = Quaternion::Euler(body.x, body.y, centerRotation.EulerAngles().z);
    transformRef->SetRotation(
        Quaternion::Slerp(transformRef->rotation(), rolled, settings.rotationDamping * dt));
    return RollBeyondLimit(transformRef->rotation().EulerAngles().z, settings.maxStableAngle);
}

}  // namespace railmoor
