/*
 * Runs as the locomotive's station check: it tests whether the locomotive is inside a station zone
 * and, once it is slow enough, hands the scene over from driving to the station. The flags
 * `inZoneOfLastStop` and `isInStation` keep one stay from counting as several stops, and both are
 * cleared outside the zone. InstallStationArrival has to run first, since it supplies the managers
 * and registers the message that the stop invokes by name.
 */
#include "game/track/station_arrival.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "game/data/button_fuel.h"
#include "game/data/cities.h"
#include "game/economy/mini_map_train_manager.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/menu_controller.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/track/train_joint.h"
#include "game/track/vort_train_engine.h"
#include "toolkit/nuv_billing.h"
#include "toolkit/nuv_tools.h"
#include "toolkit/pref_keys.h"

namespace railmoor {

namespace {

// One fuel back, never past a full tank, so the store never holds more than the tank takes.
void RefuelOne() {
    NuvBilling* wallet = NuvTools::Billing();
    if (!wallet) {
        engine::log::Error("StationArrival: no wallet in this scene, no fuel given back");
        return;
    }
    const float fuel = wallet->GetCurrencyAmount(NuvInAppsCurrencyName::FUEL);
    // A store already at or above the limit is left as it is, not cut down. Half a unit below it,
    // the min grants only that half.
    if (fuel < ButtonFuel::kMaxFuel)
        wallet->SetCurrencyAmount(NuvInAppsCurrencyName::FUEL,
                                  std::min(fuel + 1, ButtonFuel::kMaxFuel));
}

}  // namespace

void StationArrival::operator()(VortTrainEngine& locomotive) const {
    const TrainPathItem& sample = ItemAt(locomotive.Path(), locomotive.waypointIndex());
    // The zone bounds are offsets on the current sample's segment, both ends included.
    const bool inZone = sample.onStation && sample.cityFrom <= locomotive.position &&
                        locomotive.position <= sample.cityTo;
    if (!inZone) {
        locomotive.cityIndex = -1;
        locomotive.inZoneOfLastStop = false;
        mainMenuManager->isInStation = false;
        return;
    }
    // Set before the speed test, so a train rolling through a zone names its city too.
    locomotive.cityIndex = sample.cityIndex;
    // A fresh locomotive stops whatever the scene's state: it stays still until the departure.
    if (std::fabs(locomotive.speed) > kStopSpeed ||
        ((mainMenuManager->isInStation || locomotive.inZoneOfLastStop) && !locomotive.firstRun))
        return;

    // The economy, the fuel, the achievement and the station reach the disk together.
    engine::prefs::Action arrival;
    locomotive.LastStation = locomotive.cityIndex;
    // While this is set and firstRun is off, a slow locomotive in the zone does not trigger
    // another stop.
    locomotive.inZoneOfLastStop = true;
    if (menuController->mainMenuHUD)
        menuController->mainMenuHUD->SetActive(true);
    locomotive.SetEnabled(false);
    if (VortTrainEngine::gameHUD)
        VortTrainEngine::gameHUD->SetActive(false);
    mainMenuManager->isInStation = true;
    if (!miniMapMenuManager)
        return;

    const auto city = static_cast<Cities>(locomotive.cityIndex);
    if (miniMapMenuManager->trainManager)
        miniMapMenuManager->trainManager->SaveState();
    if (!locomotive.firstRun) {
        miniMapMenuManager->OnMiniMapDetailShowOutside(city);
        RefuelOne();
        if (auto* fuel = engine::FindObjectOfType<ButtonFuel>())
            fuel->UpdateFuel();
        miniMapMenuManager->OnNoMoneyMessage(kFuelMessage);
        const std::string achievement = keys::AchievementKey(keys::kAchievementToStation);
        if (engine::prefs::GetInt(achievement) != 1) {
            engine::prefs::SetInt(achievement, 1);
            // The delay keeps this message apart from the fuel message shown just above.
            locomotive.Invoke("AchievementsMessage", kAchievementDelay);
        }
    }
    miniMapMenuManager->LastStation = locomotive.cityIndex;
    const std::string name = ToString(city);
    engine::prefs::SetString(keys::kLastStation, name);
    menuController->CheckStation(name);
    for (TrainJoint* wagon : locomotive.convoy)
        wagon->SetEnabled(false);
}

void InstallStationArrival(VortTrainEngine& locomotive, MenuController& menuController) {
    MainMenuManager* hub = menuController.menuManager();
    // Returning before the check is filled in matters: the stop uses mainMenuManager without a
    // null test.
    if (!hub) {
        engine::log::Error("StationArrival: no MainMenuManager in this scene, no station stops");
        return;
    }
    // Looked up once; the check and the delayed message both keep this pointer, so a manager
    // created later is not picked up.
    auto* minimap = engine::FindObjectOfType<MiniMapMenuManager>();
    locomotive.stationCheck = StationArrival{&menuController, hub, minimap};
    locomotive.RegisterMethod("AchievementsMessage", [minimap] {
        if (minimap)
            minimap->OnNoMoneyMessage(StationArrival::kFirstStationMessage);
    });
}

}  // namespace railmoor
