/*
 * Stops and restarts game time around a map of the railway, and carries out the way back to the
 * menu. Messages and the back key lead to PauseGame and ResumeGame, which isPaused keeps from
 * running twice in a row; the repeating MapUpdate feeds the locomotive's position and yaw to
 * PositionTrain. QuitGame is static and finds the live object through instance, so callers need no
 * pointer to it; there a finished route is completed first, then time is restarted, and the scene
 * is loaded last.
 */
#include "game/menus/nuv_minimap_pause.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/cameras/camera_rig.h"
#include "game/cameras/camera_subject.h"
#include "game/data/mission_trains.h"
#include "game/menus/main_menu_controller.h"
#include "game/menus/settings_screen.h"
#include "game/missions/mission_controller.h"
#include "game/missions/mission_progress.h"
#include "game/track/vort_train_engine.h"
#include "toolkit/nuv_tools.h"
#include "toolkit/scene_names.h"

namespace railmoor {

NuvMinimapPause::NuvMinimapPause() {
    instance = this;
    RegisterMethod("MapUpdate", [this] { MapUpdate(); });
    RegisterMethod(messages::kPauseGame, [this] { PauseGame(); });
    RegisterMethod(messages::kResumeGame, [this] { ResumeGame(); });
    RegisterMethod(messages::kOnBackKey, [this] { OnBackKey(); });
    RegisterMethod(messages::kQuitToMainMenu, [this] { QuitToMainMenu(); });
}

NuvMinimapPause::~NuvMinimapPause() {
    // A newer object may already have put itself in instance, so only the one still named there
    // clears it.
    if (instance == this)
        instance = nullptr;
}

void NuvMinimapPause::Start() {
    MapUpdate();
    InvokeRepeating("MapUpdate", kUpdateInterval, kUpdateInterval);
}

engine::Vector2 NuvMinimapPause::WorldToMap(const engine::Vector3& world) const {
    // With the default sum and multiplier 1, the world point x = 8, z = 28 lands at (200, 20);
    // both axes are mirrored.
    return {-((world.x + sum.x) * multiplier), -((world.z + sum.y) * multiplier)};
}

void NuvMinimapPause::MapUpdate() {
    if (VortTrainEngine* locomotive = CameraSubject())
        PositionTrain(locomotive->transform().position(), locomotive->transform().eulerAngles().y);
}

void NuvMinimapPause::PositionTrain(const engine::Vector3& position, float yaw) {
    const engine::Vector2 at = WorldToMap(position);
    minimapPosition.x = at.x;
    minimapPosition.y = at.y;
    // A yaw of 0 gives -90, which turns the picture from +x to point down, just as WorldToMap
    // lowers y while z grows.
    angle = {0, 0, -(yaw + 90)};
    if (playerPin)
        playerPin->SetAnchoredPosition(at);
    if (arrow)
        arrow->transform().SetLocalEulerAngles(angle);
}

void NuvMinimapPause::ShowRoute() {
    // Every mark is reset first, or a station missing from this route would keep the colour of an
    // earlier one.
    for (engine::Image* mark : stationMarks)
        if (mark)
            mark->color = otherColour;
    auto* mission = engine::FindObjectOfType<MissionController>();
    if (!mission || !mission->route())
        return;
    const MissionConfig& route = *mission->route();
    for (size_t i = 0; i < route.StationList.size() && i < route.StationEnabled.size(); ++i) {
        // A negative number becomes a huge size_t here, so the bounds check below drops it as
        // well.
        const size_t station = static_cast<size_t>(route.StationList[i]);
        if (station < stationMarks.size() && stationMarks[station])
            stationMarks[station]->color = route.StationEnabled[i] ? stopColour : passColour;
    }
}

void NuvMinimapPause::PauseGame() {
    if (isPaused)
        return;
    isPaused = true;
    if (pauseMap)
        pauseMap->SetActive(true);
    // The repeating update waits on game time, which stops now: place the marker at once.
    MapUpdate();
    ShowRoute();
    NuvTools::PauseGame(true);
}

void NuvMinimapPause::ResumeGame() {
    if (!isPaused)
        return;
    isPaused = false;
    if (pauseMap)
        pauseMap->SetActive(false);
    NuvTools::PauseGame(false);
}

void NuvMinimapPause::OnBackKey() {
    if (SettingsScreenTakesBackKey())
        return;
    if (isPaused)
        ResumeGame();
    else
        PauseGame();
}

void NuvMinimapPause::QuitToMainMenu() {
    QuitGame(false);
}

void NuvMinimapPause::QuitGame(bool levelCompleted) {
    CameraRig rig = CameraRig::Main();
    if (rig.camera) {
        rig.transform().SetParent(nullptr, true);
        rig.HideCab();
    }
    if (levelCompleted) {
        std::optional<missions::StartedRoute> route = missions::ReadStartedRoute();
        std::optional<MissionTrain> train =
            route ? FindMissionTrain(route->trainKey) : std::nullopt;
        // Both a readable started route and a known train are needed, since the train's difficulty
        // sets how many routes there are; otherwise nothing is completed, but the quit goes on.
        if (train)
            missions::CompleteRoute(route->trainKey, route->index,
                                    MissionRouteCount(train->difficulty));
        else
            engine::log::Error("NuvMinimapPause: no started route of a mission train to complete");
    }
    // The menu and the next route run on game time: never leave it stopped.
    if (instance)
        instance->ResumeGame();
    else if (engine::Time::timeScale() == 0)
        NuvTools::PauseGame(false);
    MainMenuController::gameStatus = GameStatus::main_menu;
    if (!instance || instance->menuScene.empty()) {
        engine::log::Error("NuvMinimapPause: no mission menu to return to");
        return;
    }
    NuvTools::LoadScene(instance->menuScene);
}

}  // namespace railmoor
