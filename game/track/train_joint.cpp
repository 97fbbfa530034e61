/*
 * Runs one wagon per physics step on the locomotive's speed, direction and roll settings, over the
 * same path samples. A wagon without a locomotive, or with an empty path, stays where it is. A
 * roll past the limit goes back to the locomotive, which drops the whole convoy.
 */
#include "game/track/train_joint.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "game/track/vort_train_engine.h"
#include "toolkit/scene_names.h"

namespace railmoor {

const TrainPath& TrainJoint::Path() const {
    static const TrainPath kNoPath;
    return mainEngine ? mainEngine->Path() : kNoPath;
}

void TrainJoint::OnWaypointIndexSet() {
    const TrainPath& path = Path();
    // ItemAt does no bounds check, so an index past the end of the path keeps the old target
    // rotation.
    if (mainEngine && waypointIndex() < static_cast<int32_t>(path.size()))
        targetRotation = ItemAt(path, waypointIndex()).rotation;
}

void TrainJoint::Awake() {
    currentRigidbodyVelocity = GetComponent<engine::Rigidbody>();
    if (engine::Transform* colliders = transform().Find(names::kColliders)) {
        boxCollider = &colliders->gameObject();
        boxCollider->SetActive(false);
    }
    transformRef = &transform();
}

void TrainJoint::MoveWagon() {
    if (!mainEngine || Path().empty())
        return;
    const float dt = engine::Time::deltaTime();
    const VortTrainEngine& e = *mainEngine;
    MoveAlongPath(e.speed * dt);
    OrientAlongPath(e.movementDirection);
    AddCurveImpulse(e.speed, e.movementDirection, e.stability, dt);
    if (SmoothRoll(e.speed, dt, e.Roll()))
        mainEngine->DropConvoy(gameObject());
}

}  // namespace railmoor
