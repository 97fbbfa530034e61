/*
 * Routes a press on a map city to the hub, saving the economy first; without a hub or its economy
 * the press does nothing.
 */
#include "game/menus/mini_map_city_button_behaviour.h"

#include "engine/core/game_object.h"
#include "game/menus/mini_map_menu_manager.h"

namespace railmoor {

void CityButtonBehaviour::Awake() {
    hub_ = engine::FindObjectOfType<MiniMapMenuManager>(true);
}

void CityButtonBehaviour::OnPointerClick(engine::PointerEventData&) {
    MiniMapTrainManager* economy = hub_ ? hub_->trainManager.get() : nullptr;
    if (!economy)
        return;
    economy->SaveState();
    // Here ownership is not checked: the city is passed on first, then the button.
    if (hub_->isInStation) {
        hub_->OnMiniMapDetailShowOutside(city);
        hub_->OnMiniMapDetailShow(&gameObject());
    } else if (economy->FindCity(city)) {
        hub_->OnMiniMapDetailShow(&gameObject());
    } else {
        hub_->OnBuyCity(city);
    }
}

}  // namespace railmoor
