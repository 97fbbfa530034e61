#pragma once
// The mission mode's menu: a carousel of train buttons (each with a TrainConfig and a child
// "Selected"), the travel planner that shows the chosen train's current route (its stations in
// running order, which of them are stops, its direction, and whether it is unlocked), arrows to
// step through the routes, depart-now, the fuel offer and quit. Depart-now stores the route and
// opens the mission scene through the loading scene.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/data/game_status.h"
#include "game/data/mission_config.h"

namespace engine {
class GameObject;
class Light;
class RectTransform;
class Text;
}  // namespace engine

namespace railmoor {

class TrainConfig;

class MainMenuController : public engine::Component {
  public:
    static constexpr const char* kSelectedMark = "Selected";
    static constexpr const char* kFallbackTrain = "LS08";
    static constexpr const char* kStationText = "Text";
    static constexpr const char* kStationOn = "Mission_Station_On";
    static constexpr const char* kStationOff = "Mission_Station_Off";
    static constexpr const char* kMoreFuelButton = "Button_More_Fuel";

    engine::RectTransform* ContentsView = nullptr;
    engine::Text* travelPlanner = nullptr;
    engine::Text* machineName = nullptr;
    // The route's direction in words.
    engine::Text* directionText = nullptr;
    engine::GameObject* departNowButton = nullptr;
    engine::GameObject* quitButton = nullptr;
    engine::GameObject* fuelButton = nullptr;
    // Says that missions run without fuel; its button closes it.
    engine::GameObject* FuelOffer = nullptr;
    // The arrows that step through the routes; hidden while the train has none.
    std::vector<engine::GameObject*> routeArrows;
    // The planner's route panels, one per route length: panel i shows i + 2 stations.
    std::vector<engine::GameObject*> StationList;
    // Shown while the current route is locked.
    std::vector<engine::GameObject*> lockers;
    // Said for a moment when depart-now is pressed on a locked route.
    engine::GameObject* lockedHint = nullptr;
    engine::GameObject* lastSelectedButton = nullptr;
    TrainConfig* activeTrain = nullptr;
    engine::GameObject* MenuUI = nullptr;
    engine::Light* DirectionalLight = nullptr;
    // The scene depart-now opens, set by the menu scene.
    std::string missionScene;
    // Puts the route on show in the world (the convoy at its first station, the camera's
    // viewpoints round it); false when it cannot be shown, and then it cannot be played either.
    std::function<bool(const std::string& trainKey, const MissionConfig& mission)> prepareRoute;
    // Set when the component wakes from the running player; a test may change it.
    bool mobile = false;

    static inline GameStatus gameStatus = GameStatus::main_menu;
    static constexpr float kLockedHintTime = 2.5f;

    MainMenuController();
    void Awake() override;
    void Start() override;
    bool WantsFixedUpdate() const override { return false; }

    void OnScrollBarButtonClick(engine::GameObject* button);
    void CenterScrollOnButton(engine::GameObject* button);
    void DisplayMissionOnTravelPlanner(const MissionConfig& mission);
    void ReloadActiveTrainMission();
    void OnLeftButtonClick();
    void OnRightButtonClick();
    void OnDepartNowButtonClick();
    void OnFuelButtonClick();
    void CloseFuelOffer();
    void OnDeviceBackButtonClicked();
    void OnQuitButtonClick();
    static void UpdateFuel();

  private:
    // A train with no route to show: an empty planner without arrows or depart-now.
    void ShowNoRoute(const std::string& why);
    void ShowStations(const MissionConfig& mission);
    void SetLocked(bool locked);
    void HideLockedHint();
};

// What the planner's title says: "Travel Planner - Route #3 of 20".
std::string TravelPlannerTitle(int32_t missionNumber, int32_t routeCount);
// A station's name as a planner slot shows it, one word a line: "San\nFrancisco".
std::string PlannerStationName(int32_t station);
// "FROM BOSTON TO MONTREAL", in running order.
std::string RouteDirectionText(const MissionConfig& mission);

}  // namespace railmoor
