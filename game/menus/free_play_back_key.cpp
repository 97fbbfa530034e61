/*
 * Gives one back press to the topmost open thing and stops there. The order of the checks is the
 * order of priority: settings screen, purchase offer, map, station detail, then pause.
 */
#include "game/menus/free_play_back_key.h"

#include "engine/core/game_object.h"
#include "game/menus/button_buy_city.h"
#include "game/menus/mini_map_city_buy_behaviour.h"
#include "game/menus/mini_map_hud_button.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/menus/settings_screen.h"

namespace railmoor {

FreePlayBackKey::FreePlayBackKey() {
    RegisterMethod(kMethod, [this] { OnBack(); });
}

void FreePlayBackKey::Awake() {
    hub_ = engine::FindObjectOfType<MiniMapMenuManager>(true);
}

void FreePlayBackKey::OnBack() {
    if (!hub_ || SettingsScreenTakesBackKey())
        return;
    auto* offer = hub_->GetComponent<MiniMapCityBuyBehaviour>();
    // An open offer uses up the press even when no exit button is found, so the map beneath it
    // never closes on the same press.
    if (offer && offer->IsOpen()) {
        if (auto* exit = offer->buyMenu->GetComponentInChildren<ButtonBuyCity>())
            exit->OnExit();
        return;
    }
    if (hub_->isMiniMapMenuOn) {
        hub_->SetMapOpen(false);
        return;
    }
    if (hub_->isInStation) {
        hub_->CloseDetail();
        return;
    }
    // The pause itself refuses while the convoy stands at a station.
    if (pauseButton)
        pauseButton->OnGamePause();
}

}  // namespace railmoor
