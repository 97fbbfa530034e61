/*
 * Copies the target's position in each Update; without a target the object stays put.
 */
#include "game/cameras/dummy_follow.h"

#include "engine/core/game_object.h"

namespace railmoor {

void DummyFollow::Update() {
    if (target)
        transform().SetPosition(target->position());
}

}  // namespace railmoor
