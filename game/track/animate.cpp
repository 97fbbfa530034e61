/*
 * Makes linked parts follow one another on each fixed step. Each component copies some motion from
 * a pivot or master transform to another: a wheel's spin, a position, movement along chosen axes,
 * a facing or a rotation. Components without their pivots do nothing.
 */
#include "game/track/animate.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

namespace railmoor {

using engine::Vector3;

void Animate::FixedUpdate() {
    if (isMasterWheel) {
        // About the local left axis: a negative turn about the right axis.
        transform().Rotate({-speed * engine::Time::deltaTime(), 0, 0});
        // Slaves take the master's world rotation instead of turning by themselves, so they cannot
        // drift out of phase.
        for (engine::Transform* slave : listOfSlaves)
            slave->SetRotation(transform().rotation());
    }
    if (pivot && slavePivot)
        slavePivot->SetPosition(pivot->position());
}

void AnimateAxis::Start() {
    if (!pivot || !slavePivot)
        return;
    // Both rest positions use the space `global` selects, so changing that flag after Start would
    // mix world and local coordinates.
    startPosition = global ? pivot->position() : pivot->localPosition();
    slaveStartPosition = global ? slavePivot->position() : slavePivot->localPosition();
}

void AnimateAxis::FixedUpdate() {
    if (!pivot || !slavePivot)
        return;
    Vector3 moved = (global ? pivot->position() : pivot->localPosition()) - startPosition;
    // Measured from the rest position, so errors do not build up. With axisToAnimate (0, 1, 0), a
    // pivot moved by (2, 3, 0) shifts the slave by (0, 3, 0).
    Vector3 target = slaveStartPosition + Vector3::Scale(moved, axisToAnimate);
    if (global)
        slavePivot->SetPosition(target);
    else
        slavePivot->SetLocalPosition(target);
}

void AnimateLookAt::FixedUpdate() {
    if (!pivotLookAt)
        return;
    if (defaultOne) {
        transform().LookAt(pivotLookAt->position());
        return;
    }
    Vector3 up = pivotLookAt->rotation() * transform().forward();
    transform().SetRotation(
        engine::Quaternion::LookRotation(pivotLookAt->position() - transform().position(), up));
}

void AnimateTransmitRotation::FixedUpdate() {
    if (pivot && slavePivot)
        slavePivot->SetEulerAngles(pivot->eulerAngles());
}

}  // namespace railmoor
