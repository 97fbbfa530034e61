/*
 * Buys for whichever city the detail panel holds at the moment of the press, then refreshes from
 * the inside out: the city, the minimap menu's status and texts, and last the panel. Without a
 * panel or a city the press does nothing.
 */
#include "game/menus/button_upgrade_city.h"

#include "engine/core/game_object.h"
#include "engine/prefs/preferences.h"
#include "game/economy/city.h"
#include "game/menus/mini_map_detail_show_behaviour.h"
#include "game/menus/mini_map_menu_manager.h"
#include "toolkit/scene_names.h"

namespace railmoor {

ButtonUpgradeCity::ButtonUpgradeCity() {
    RegisterMethod(messages::kOnPointerClick, [this] { OnPointerClick(); });
}

void ButtonUpgradeCity::Awake() {
    hub_ = engine::FindObjectOfType<MiniMapMenuManager>(true);
}

void ButtonUpgradeCity::OnPointerClick() {
    City* city = detail ? detail->_city : nullptr;
    if (!city)
        return;
    // The new level and the cash reach the disk in one flush.
    engine::prefs::Action upgrade;
    city->BuyCityUpgrade();
    // The purchase stands without a hub; only the menu refresh is skipped.
    if (hub_) {
        hub_->OnUpdadeStatus();
        hub_->OnUpdadeStatusToUI();
    }
    detail->ShowUpdateDetail();
}

}  // namespace railmoor
