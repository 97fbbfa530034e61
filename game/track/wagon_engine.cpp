/*
 * Hands the marker's local position to the rigid body once, at start; lacking either, it changes
 * nothing.
 */
#include "game/track/wagon_engine.h"

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"

namespace railmoor {

void WagonEngine::Start() {
    currentRigidbody = GetComponent<engine::Rigidbody>();
    if (currentRigidbody && centerOfMass)
        currentRigidbody->SetCenterOfMass(centerOfMass->transform().localPosition());
}

}  // namespace railmoor
