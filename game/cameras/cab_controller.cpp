/*
 * Switches every listed overlay off before switching on the one asked for, so a call shows at most
 * one; an index outside the list leaves none showing.
 */
#include "game/cameras/cab_controller.h"

#include "engine/core/game_object.h"

namespace railmoor {

void CabController::HideCab() {
    for (engine::GameObject* cab : listOfCabs)
        if (cab)
            cab->SetActive(false);
}

void CabController::ShowCab(int32_t index) {
    HideCab();
    if (index < 0 || static_cast<size_t>(index) >= listOfCabs.size())
        return;
    if (engine::GameObject* cab = listOfCabs[static_cast<size_t>(index)])
        cab->SetActive(true);
}

}  // namespace railmoor
