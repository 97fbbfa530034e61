#pragma once
// The station stop, run inside every step of the locomotive: while the locomotive is in a station
// zone of the track path its cityIndex names the zone's city; once the convoy stands still there
// (|speed| <= 0.05 m/s) the scene switches back to the station: the station HUD comes up, the
// locomotive and its wagons stop running, the economy is saved, the player gets one fuel and a
// message, and the station's detail panel opens. A freshly spawned locomotive standing on a
// platform stops as it starts, before any step, whatever the scene's state, and silently: no
// fuel, no message, no panel.
namespace railmoor {

class MainMenuManager;
class MenuController;
class MiniMapMenuManager;
class VortTrainEngine;

struct StationArrival {
    static constexpr float kStopSpeed = 0.05f;
    static constexpr float kAchievementDelay = 3.5f;
    static constexpr const char* kFuelMessage = "Congratulations! +1 Fuel";
    static constexpr const char* kFirstStationMessage =
        "Congratulations, you arrived imn first station!";

    MenuController* menuController = nullptr;
    MainMenuManager* mainMenuManager = nullptr;
    // May be missing: the stop then saves nothing, rewards nothing and leaves the wagons on.
    MiniMapMenuManager* miniMapMenuManager = nullptr;

    void operator()(VortTrainEngine& locomotive) const;
};

// Fills the locomotive's station-check seam with the scene's partners and gives it the delayed
// "AchievementsMessage". Without a MainMenuManager in the scene there is no station to stop at.
void InstallStationArrival(VortTrainEngine& locomotive, MenuController& menuController);

}  // namespace railmoor
