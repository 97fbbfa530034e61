#include "game/menus/button_active_map.h"

#include "engine/core/game_object.h"
#include "engine/prefs/preferences.h"
#include "game/menus/deppart_button.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/menu_controller.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/track/train_joint.h"
#include "game/track/vort_train_engine.h"
#include "toolkit/pref_keys.h"
#include "toolkit/scene_names.h"

namespace railmoor {

ButtonActiveMap::ButtonActiveMap() {
    RegisterMethod(messages::kReturnToLastStation, [this] { ReturnToLastStation(); });
}

void ButtonActiveMap::Awake() {
    hub_ = engine::FindObjectOfType<MiniMapMenuManager>(true);
}

void ButtonActiveMap::ReturnToLastStation() {
    auto* controller = engine::FindObjectOfType<MenuController>();
    MainMenuManager* menu = controller ? controller->menuManager() : nullptr;
    if (!hub_ || !controller || !menu || menu->isInStation)
        return;
    // Time runs again first: the respawn's fade waits on game time.
    hub_->SetMapOpen(false);
    // The station the convoy last stood at: the last stop, or where this scene began.
    if (auto stored = ParseCities(engine::prefs::GetString(keys::kLastStation)))
        hub_->LastStation = static_cast<int32_t>(*stored);
    controller->ChangeStation(static_cast<Cities>(hub_->LastStation));
    // The convoy stands at the station now, whatever its first physics step makes of it.
    menu->isInStation = true;
    if (controller->mainMenuHUD)
        controller->mainMenuHUD->SetActive(true);
    if (controller->gameHud)
        controller->gameHud->SetActive(false);
    if (VortTrainEngine* locomotive = controller->Locomotive()) {
        locomotive->cityIndex = hub_->LastStation;
        locomotive->LastStation = hub_->LastStation;
        locomotive->SetEnabled(false);
        for (TrainJoint* wagon : locomotive->convoy)
            wagon->SetEnabled(false);
    }
    if (auto* departure = engine::FindObjectOfType<DeppartButton>(true)) {
        departure->CancelDeparture();
        departure->SetState(DeppartButton::departButtonState::OnPLay);
    }
    if (menu->canvas)
        if (engine::Transform* button =
                menu->canvas->transform().Find(MiniMapMenuManager::kLastStationButtonPath))
            button->gameObject().SetActive(false);
}

}  // namespace railmoor
