/*
 * Find() collects the scene's partners, and the other methods test them before use, so a missing
 * one gives null, -1, false or a skipped step. ConvoyStandsAt builds on StandingCity, and
 * CarOfSlot joins the spawned train's numbering to the running convoy.
 */
#include "game/menus/cargo_station.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/prefs/preferences.h"
#include "game/economy/citie_manager.h"
#include "game/economy/mini_map_train_manager.h"
#include "game/menus/deppart_button.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/menu_controller.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/track/station_arrival.h"
#include "game/track/train_joint.h"
#include "game/track/vort_train_engine.h"
#include "toolkit/pref_keys.h"

namespace railmoor {

CargoStation CargoStation::Find() {
    CargoStation station;
    station.controller = engine::FindObjectOfType<MenuController>();
    station.menu = engine::FindObjectOfType<MainMenuManager>();
    station.hub = engine::FindObjectOfType<MiniMapMenuManager>();
    return station;
}

VortTrainEngine* CargoStation::Locomotive() const {
    return controller ? controller->Locomotive() : nullptr;
}

int32_t CargoStation::StandingCity() const {
    VortTrainEngine* locomotive = Locomotive();
    if (!locomotive)
        return -1;
    // The locomotive's own zone index wins; the controller's current city is asked only while this
    // is negative.
    if (locomotive->cityIndex >= 0)
        return locomotive->cityIndex;
    // The controller needs no test here, since Locomotive() returns null without one.
    if (menu && menu->isInStation && controller->currentCitie)
        return static_cast<int32_t>(controller->currentCitie->citie);
    return -1;
}

bool CargoStation::ConvoyStandsAt(Cities city) const {
    VortTrainEngine* locomotive = Locomotive();
    // The absolute value makes reversing count as moving too; a speed of exactly kStopSpeed still
    // counts as standing.
    return menu && menu->isInStation && locomotive &&
           std::fabs(locomotive->speed) <= StationArrival::kStopSpeed &&
           StandingCity() == static_cast<int32_t>(city);
}

Train* CargoStation::SpawnedTrain() const {
    // These tests must come before SpawnedTrain(), whose result is used as a reference and so
    // cannot stand for "no train".
    if (!controller || !controller->menuManager() || controller->spawnedTrainIndex < 0)
        return nullptr;
    return &controller->SpawnedTrain();
}

TrainJoint* CargoStation::CarOfSlot(int32_t slot) const {
    VortTrainEngine* locomotive = Locomotive();
    Train* train = SpawnedTrain();
    if (!locomotive || !train)
        return nullptr;
    // Searches by wagonIndex instead of indexing the convoy, so null entries do no harm and a car
    // no longer in the convoy gives null.
    const int32_t car = CarIndex(train->model, slot);
    for (TrainJoint* joint : locomotive->convoy)
        if (joint && joint->wagonIndex == car)
            return joint;
    return nullptr;
}

DeppartButton* CargoStation::Departure() const {
    return engine::FindObjectOfType<DeppartButton>(true);
}

void CargoStation::Commit(std::optional<float> cash) const {
    if (menu)
        menu->SaveConvoyStatus();
    if (hub && hub->trainManager)
        hub->trainManager->SaveState();
    // Tests whether an amount was given, not its value: a cash of 0 is written too.
    if (cash)
        MiniMapTrainManager::SetVirtualMoney(*cash);
}

void CargoStation::FirstTime(std::string_view name, const std::string& message) const {
    const std::string key = keys::AchievementKey(name);
    if (engine::prefs::GetInt(key) == 1)
        return;
    // Stored even without a hub to show the message, so every later call for this name returns
    // above.
    engine::prefs::SetInt(key, 1);
    if (hub)
        hub->OnNoMoneyMessage(message);
}

}  // namespace railmoor
