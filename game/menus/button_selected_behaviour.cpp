/*
 * Hands a press on a slot button to the station menu along with its own object; with no menu found
 * in Awake, the press does nothing.
 */
#include "game/menus/button_selected_behaviour.h"

#include "engine/core/game_object.h"
#include "game/menus/main_menu_manager.h"

namespace railmoor {

void ButtonSelectedBehaviour::Awake() {
    hub_ = engine::FindObjectOfType<MainMenuManager>();
}

void ButtonSelectedBehaviour::OnPointerClick(engine::PointerEventData&) {
    if (hub_)
        hub_->OnScrollWagons(&gameObject());
}

}  // namespace railmoor
