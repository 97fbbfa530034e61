/*
 * Finds and destroys a car's visible loads by their WagonLoad mark, inactive objects included.
 */
#include "game/economy/wagon_load.h"

#include "engine/core/game_object.h"

namespace railmoor {

bool HasWagonLoad(const engine::GameObject& car) {
    // Destroyed objects can still be found for a while, so those pending destruction do not count.
    for (WagonLoad* load : car.GetComponentsInChildren<WagonLoad>(true))
        if (!load->gameObject().IsPendingDestroy())
            return true;
    return false;
}

void RemoveWagonLoad(engine::GameObject& car) {
    for (WagonLoad* load : car.GetComponentsInChildren<WagonLoad>(true))
        engine::Destroy(&load->gameObject());
}

}  // namespace railmoor
