#include "game/menus/mini_map_hud_button.h"

#include "engine/core/game_object.h"
#include "game/menus/button_train.h"
#include "game/menus/deppart_button.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/menu_controller.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/menus/slider_zoom_controller_behaviour.h"
#include "game/track/train_joint.h"
#include "game/track/vort_train_engine.h"
#include "game/track/wheel_animation.h"
#include "toolkit/scene_names.h"

namespace railmoor {

MiniMapHUDButton::MiniMapHUDButton() {
    RegisterMethod(messages::kOnGamePause, [this] { OnGamePause(); });
}

void MiniMapHUDButton::Awake() {
    hub_ = engine::FindObjectOfType<MiniMapMenuManager>(true);
    menuManager_ = engine::FindObjectOfType<MainMenuManager>(true);
    controller_ = engine::FindObjectOfType<MenuController>(true);
}

void MiniMapHUDButton::ShowLastStationButton(bool show) {
    if (!menuManager_ || !menuManager_->canvas)
        return;
    if (engine::Transform* button =
            menuManager_->canvas->transform().Find(MiniMapMenuManager::kLastStationButtonPath))
        button->gameObject().SetActive(show);
}

bool MiniMapHUDButton::StandsAtStation() const {
    // Leaving a station, the convoy stays in its zone for a while with the scene's at-station
    // flag still set; it is on its way once the driving HUD is up.
    return menuManager_->isInStation && !(gameHUD && gameHUD->activeInHierarchy());
}

void MiniMapHUDButton::OnGamePause() {
    if (!hub_ || !menuManager_ || StandsAtStation() || hub_->isMiniMapMenuOn)
        return;
    // Paused, the convoy is on the road wherever it is: the station's controls (train choice,
    // wagons, loading, direction) stay off and the last station is offered. The locomotive
    // itself still takes no second stop in the zone it is leaving.
    menuManager_->isInStation = false;
    // A resume still under way is called off: its end would otherwise hide the station HUD
    // under the pause, or bring the driving HUD back over it.
    auto* departure = engine::FindObjectOfType<DeppartButton>(true);
    if (departure)
        departure->CancelDeparture();
    if (gameHUD)
        gameHUD->SetActive(false);
    if (menuManager_->canvas)
        menuManager_->canvas->SetActive(true);
    if (gpsConfig)
        gpsConfig->ZoomToTrain();
    // A train card left open on the road closes, as it would at a station.
    ButtonTrain* train = departure ? departure->butonTrain() : nullptr;
    if (menuManager_->canvas && menuManager_->canvas->activeInHierarchy() && train &&
        train->_scrolled) {
        menuManager_->isInStation = true;
        train->OnSelectTrain();
        menuManager_->isInStation = false;
    }
    hub_->SetMapOpen(true);
    if (VortTrainEngine* locomotive = controller_ ? controller_->Locomotive() : nullptr) {
        if (locomotive->animation)
            locomotive->animation->SetSpeed(locomotive->animation->clipName, 0);
        locomotive->SetEnabled(false);
        for (TrainJoint* wagon : locomotive->convoy)
            wagon->SetEnabled(false);
    }
    ShowLastStationButton(!menuManager_->isInStation);
}

}  // namespace railmoor
