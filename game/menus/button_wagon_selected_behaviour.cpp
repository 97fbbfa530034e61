/*
 * Switches between highlighting and confirming by the selected flag alone, which
 * ButtonScrollBehaviour also sets after a drag.
 */
#include "game/menus/button_wagon_selected_behaviour.h"

#include "engine/core/game_object.h"
#include "game/menus/main_menu_manager.h"

namespace railmoor {

void ButtonWagonSelectedBehaviour::Awake() {
    hub_ = engine::FindObjectOfType<MainMenuManager>(true);
}

void ButtonWagonSelectedBehaviour::OnPointerClick(engine::PointerEventData&) {
    OnSwap();
}

void ButtonWagonSelectedBehaviour::OnSwap() {
    if (!hub_)
        return;
    if (selected) {
        // Cleared before the confirm, so the next touch highlights again rather than confirming
        // twice.
        selected = false;
        hub_->OnWagonConfirm(&gameObject());
    } else {
        selected = true;
        hub_->OnWagonSelection(&gameObject(), kSelectionSpeed);
    }
}

}  // namespace railmoor
