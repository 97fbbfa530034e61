/*
 * Starts a coroutine that waits out `seconds_`, then destroys the whole object, not just this
 * component.
 */
#include "game/track/timed_lifetime.h"

#include "engine/core/game_object.h"

namespace railmoor {

void TimedLifetime::Start() {
    StartCoroutine(DestroyLater());
}

engine::Routine TimedLifetime::DestroyLater() {
    co_await engine::WaitForSeconds{seconds_};
    engine::Destroy(&gameObject());
}

}  // namespace railmoor
