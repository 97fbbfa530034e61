/*
 * Resets the object's rotation to identity on waking and every late update.
 */
#include "game/world/stay_upright.h"

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

namespace railmoor {

void StayUpright::Level() {
    transform().SetRotation(engine::Quaternion::identity);
}

}  // namespace railmoor
