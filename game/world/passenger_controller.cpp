/*
 * Walks a figure across the ground to its target, one frame's step at a time, swinging its limbs
 * until it gets there. Arrival is final, even if the target moves afterwards.
 */
#include "game/world/passenger_controller.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "toolkit/scene_names.h"

namespace railmoor {

using engine::Vector3;

void PassengerController::SwingLimbs(float angle) {
    // Each arm swings against the leg on its side: at angle 10 the left leg turns 10 degrees and
    // the left arm -7.
    for (const auto& [name, sign] : {std::pair{names::kLegL, 1.0f}, std::pair{names::kLegR, -1.0f},
                                     std::pair{names::kArmL, -0.7f}, std::pair{names::kArmR, 0.7f}})
        if (engine::Transform* limb = transform().Find(name))
            limb->SetLocalRotation(engine::Quaternion::Euler(angle * sign, 0, 0));
}

void PassengerController::Update() {
    if (!walking || !waypointPosition || arrived_)
        return;
    Vector3 to = waypointPosition->position() - transform().position();
    to.y = 0;
    const float distance = to.Magnitude();
    const float step = walkingSpeed * engine::Time::deltaTime();
    // Lands exactly on the target instead of overshooting, and catches distance 0 before the
    // division below.
    if (distance <= step) {
        transform().SetPosition(transform().position() + to);
        arrived_ = true;
        SwingLimbs(0);
        return;
    }
    const Vector3 heading = to / distance;
    transform().SetRotation(engine::Quaternion::LookRotation(heading));
    transform().SetPosition(transform().position() + heading * step);
    phase_ += engine::Time::deltaTime() * stride * 2 * engine::Mathf::kPi;
    SwingLimbs(swing * std::sin(phase_));
}

}  // namespace railmoor
