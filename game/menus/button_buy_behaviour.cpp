/*
 * Passes a click on the wagon list's buy button to the menu manager, which Awake looks up once.
 */
#include "game/menus/button_buy_behaviour.h"

#include "engine/core/game_object.h"
#include "game/menus/mini_map_menu_manager.h"
#include "toolkit/scene_names.h"

namespace railmoor {

ButtonBuyBehaviour::ButtonBuyBehaviour() {
    RegisterMethod(messages::kOnPointerClick, [this] { OnPointerClick(); });
}

void ButtonBuyBehaviour::Awake() {
    hub_ = engine::FindObjectOfType<MiniMapMenuManager>(true);
}

void ButtonBuyBehaviour::OnPointerClick() {
    // Without a manager the click does nothing.
    if (hub_)
        hub_->OnMiniMapBuyWithVirtualMoney();
}

}  // namespace railmoor
