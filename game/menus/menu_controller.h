#pragma once
// The free-play scene's entry: when it starts it settles the first-run defaults, finds the last
// station, spawns the selected train at that station's convoy point on the track path and fades
// the screen in. Afterwards it is the one place that respawns the convoy: as another train, at
// another station, or reversed in place. It also holds the scene-wide game status and the two
// HUD roots that the station stop and the departure switch.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "game/data/cities.h"
#include "game/data/convoy_names.h"
#include "game/data/game_status.h"
#include "game/data/train.h"
#include "game/data/wagon.h"
#include "game/track/train_path_item.h"

namespace engine {
class Camera;
class GameObject;
class Image;
}  // namespace engine

namespace railmoor {

class ButtonFuel;
class CitieManager;
class MainMenuManager;
class VortTrainEngine;

class MenuController : public engine::Component {
  public:
    static constexpr const char* kRoadColliderTemplate = "SceneItems/RoadCollider";
    // Above the convoy object's origin after every spawn.
    static constexpr float kCameraHeight = 20;
    // Coupling gap between neighbouring vehicles, metres.
    static constexpr float kCouplingGap = 0.4f;

    // Free play: game_play from the first departure on; never set back.
    static inline GameStatus gameStatus = GameStatus::main_menu;
    static constexpr const std::array<std::string_view, 11>& trainList = kFreePlayTrainList;

    // Development switch: erases the whole preferences store when the component wakes.
    bool DeletePreferences = false;
    CitieManager* currentCitie = nullptr;
    engine::GameObject* gameHud = nullptr;
    engine::GameObject* mainMenuHUD = nullptr;
    engine::GameObject* selecteTrainObject = nullptr;
    std::vector<CitieManager*> citieManager;
    engine::Camera* mainCamera = nullptr;
    // Full screen, in front of everything.
    engine::Image* imgFade = nullptr;
    // The wagon slots of the convoy about to be spawned: the selected train's own list.
    std::vector<Wagon>* Wagons = &noWagons_;
    // The purchasedTrains index of the train whose convoy was spawned last; -1 before the first.
    // The carousel's selection may move away from it on the road.
    int32_t spawnedTrainIndex = -1;
    // Found on the first run only.
    ButtonFuel* buttonFuel = nullptr;
    // Built on the first spawn, then shared with every locomotive spawned.
    TrainPath waypoints;

    void Awake() override;
    void Start() override;
    bool WantsFixedUpdate() const override { return false; }

    // The station whose Cities member name is exactly `citie` becomes current (the last match);
    // no match keeps the current one.
    void CheckStation(std::string_view citie);
    // Respawns the convoy at that station. The running direction is the stored one.
    void ChangeStation(Cities citie);
    // Respawns the convoy as `train`, or reverses the standing convoy in place.
    void ToInstantiate(Train& train, bool changingDirection);
    // `trainName` is a template path such as "Convoy/CONVOY_LS08".
    void SpawnConvoy(const std::string& trainName, bool changingDirection, bool returningToStation);
    // Black for 0.2 s, then clear in 25 steps, one per frame at the target frame rate; the image
    // blocks the pointer meanwhile.
    engine::Routine FadeEffect();
    static constexpr int kFadeSteps = 25;
    // Fills `waypoints`: from the packaged resource, or from the cached or freshly built path
    // walked from the locomotive's spawn pose.
    void GetWaypoints(const engine::Vector3& firstPosition, const engine::Vector3& firstForward,
                      bool loadFromFile);

    // The train in use: the convoy manager's selected one.
    Train& SelectedTrain() const;
    // The train whose convoy stands on the track; the selected one before the first spawn.
    Train& SpawnedTrain() const;
    // The locomotive of the current convoy object (its child 0), or null.
    VortTrainEngine* Locomotive() const;
    MainMenuManager* menuManager() const { return menuManager_; }

  private:
    // The steps of a spawn. Reverses the standing convoy in place.
    void TurnConvoy();
    // The current station, else the first one; false (with an error line) when none has a
    // convoy point.
    bool FindSpawnStation();
    // The old convoy stops at once and goes at the end of the frame.
    void RemoveConvoy();
    // The train's template at the station's convoy point; null when it cannot be made or has no
    // locomotive (that convoy is still kept as the spawned one).
    engine::GameObject* PlaceConvoy(const std::string& trainName);
    // Becomes the spawned convoy, standing still, with the camera above it.
    void SelectConvoy(engine::GameObject& convoy, const std::string& trainName);
    // The locomotive's path, the driving HUD and the station-stop and derailment seams.
    void WireLocomotive(VortTrainEngine& driver);
    // Keeps the departure's queue of loading scenes true to the convoy just spawned.
    void RequeueCargoScenes();

    std::vector<Wagon> noWagons_;
    bool spawnedBefore_ = false;
    int32_t queuedTrainIndex_ = -1;
    MainMenuManager* menuManager_ = nullptr;
};

}  // namespace railmoor
