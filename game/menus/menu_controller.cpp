#include "game/menus/menu_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/preferences.h"
#include "engine/render/camera.h"
#include "engine/resources/templates.h"
#include "engine/ui/image.h"
#include "game/cameras/camera_controller.h"
#include "game/cameras/camera_rig.h"
#include "game/data/button_fuel.h"
#include "game/economy/citie_manager.h"
#include "game/menus/cargo_departure.h"
#include "game/menus/deppart_button.h"
#include "game/menus/derailment_respawn.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/stored_place.h"
#include "game/track/convoy_assembly.h"
#include "game/track/curve_complexity.h"
#include "game/track/station_arrival.h"
#include "game/track/track_path_source.h"
#include "game/track/vort_train_engine.h"
#include "toolkit/pref_keys.h"

namespace railmoor {

namespace {

constexpr std::string_view kFirstStation = EnumNames<Cities>::names[0];

// Where a locomotive was put on the track path: the sample it stands on (-1 without a path) and
// how far along that sample.
struct TrackSpot {
    int32_t sample = -1;
    float distance = 0;
};

// Moves the locomotive onto the nearest point of the path, turned as the path runs there.
TrackSpot SnapOntoPath(const TrainPath& path, engine::Transform& locomotive) {
    TrackSpot spot;
    if (path.empty())
        return spot;
    engine::Vector3 snapped = locomotive.position();
    spot.sample = CurveComplexity::SnapToPath(path, snapped, spot.distance);
    locomotive.SetRotation(ItemAt(path, spot.sample).rotation);
    locomotive.SetPosition(snapped);
    return spot;
}

// A train change at the station: the new locomotive stands where the old one stood, running the
// same way, turned as the path runs between that sample and the next.
void TakeOverPlace(VortTrainEngine& driver, const VortTrainEngine& old, const TrainPath& path) {
    driver.SetWaypointIndex(old.waypointIndex());
    driver.movementDirection = old.movementDirection;
    driver.position = old.position;
    const auto count = static_cast<int32_t>(path.size());
    const int32_t i = driver.waypointIndex();
    int32_t next = i + driver.movementDirection;
    if (next >= count)
        next = 0;
    if (next < 0)
        next = count - 1;
    const TrainPathItem& from = ItemAt(path, i);
    driver.transform().SetRotation(engine::Quaternion::Slerp(
        from.rotation, ItemAt(path, next).rotation, driver.position / from.distance));
}

// Any other spawn: at the station's point, running the stored way.
void StandAt(VortTrainEngine& driver, const TrackSpot& spot) {
    driver.movementDirection = StoredDirection();
    driver.SetWaypointIndex(spot.sample);
    driver.position = spot.distance;
}

}  // namespace

void MenuController::Awake() {
    if (DeletePreferences)
        engine::prefs::DeleteAll();
}

void MenuController::Start() {
    if (engine::prefs::GetString(keys::kLastConvoy).empty()) {
        engine::prefs::SetString(keys::kLastConvoy, kFirstRunConvoy);
        engine::prefs::SetString(keys::kLastStation, kFirstStation);
    }
    if (engine::prefs::GetInt(keys::kFirstTime) == 0) {
        engine::prefs::SetInt(keys::kFirstTime, 1);
        buttonFuel = engine::FindObjectOfType<ButtonFuel>();
        if (buttonFuel)
            buttonFuel->UpdateFuel();
    }
    mainCamera = engine::FindObjectOfType<engine::Camera>();
    citieManager = engine::FindObjectsOfType<CitieManager>();
    menuManager_ = engine::FindObjectOfType<MainMenuManager>();
    CheckStation(StoredLastStation());
    engine::Templates::Instantiate(kRoadColliderTemplate, engine::Vector3::zero,
                                   engine::Quaternion::identity);
    if (!menuManager_) {
        engine::log::Error("MenuController: no MainMenuManager in this scene, no convoy spawned");
        return;
    }
    ToInstantiate(SelectedTrain(), false);
}

Train& MenuController::SelectedTrain() const {
    return menuManager_->convoyManager.SelectedTrain();
}

Train& MenuController::SpawnedTrain() const {
    std::vector<Train>& trains = menuManager_->convoyManager.purchasedTrains;
    if (spawnedTrainIndex < 0 || spawnedTrainIndex >= static_cast<int32_t>(trains.size()))
        return SelectedTrain();
    return trains[static_cast<size_t>(spawnedTrainIndex)];
}

VortTrainEngine* MenuController::Locomotive() const {
    if (!selecteTrainObject || selecteTrainObject->transform().childCount() == 0)
        return nullptr;
    return selecteTrainObject->transform()
        .GetChild(0)
        ->gameObject()
        .GetComponent<VortTrainEngine>();
}

void MenuController::CheckStation(std::string_view citie) {
    for (CitieManager* station : citieManager)
        if (ToString(station->citie) == citie)
            currentCitie = station;
}

void MenuController::ChangeStation(Cities citie) {
    CheckStation(ToString(citie));
    if (menuManager_)
        SpawnConvoy(SelectedTrain().trainPrefabName, false, true);
}

void MenuController::ToInstantiate(Train& train, bool changingDirection) {
    Wagons = &train.WagonAttachedList;
    spawnedTrainIndex = static_cast<int32_t>(train.model);
    SpawnConvoy(train.trainPrefabName, changingDirection, false);
}

void MenuController::SpawnConvoy(const std::string& trainName, bool changingDirection,
                                 bool returningToStation) {
    if (changingDirection) {
        TurnConvoy();
        return;
    }
    VortTrainEngine* old = Locomotive();
    if (imgFade)
        StartCoroutine(FadeEffect());
    if (!FindSpawnStation())
        return;
    RemoveConvoy();
    engine::GameObject* convoy = PlaceConvoy(trainName);
    if (!convoy)
        return;
    engine::Transform& locomotive = *convoy->transform().GetChild(0);
    if (waypoints.empty())
        GetWaypoints(locomotive.position(), locomotive.forward(), true);
    const TrackSpot spot = SnapOntoPath(waypoints, locomotive);
    SelectConvoy(*convoy, trainName);

    auto* driver = locomotive.gameObject().GetComponent<VortTrainEngine>();
    if (!driver || spot.sample < 0)
        return;
    WireLocomotive(*driver);
    if (!returningToStation && old)
        TakeOverPlace(*driver, *old, waypoints);
    else
        StandAt(*driver, spot);
    CameraController::ChangeToNewTrain();
    driver->convoy = InstantiateWagons(convoy->transform(), locomotive.gameObject(), *Wagons,
                                       waypoints, kCouplingGap, false);
    RequeueCargoScenes();
}

void MenuController::TurnConvoy() {
    if (selecteTrainObject)
        railmoor::ReverseTrain(selecteTrainObject->transform());
    CameraController::ConvoyTurned();
}

bool MenuController::FindSpawnStation() {
    if (!currentCitie) {
        CheckStation(kFirstStation);
        // Without stations (a world that did not load) the saved station stays as it is.
        if (currentCitie)
            engine::prefs::SetString(keys::kLastStation, kFirstStation);
    }
    if (!currentCitie || !currentCitie->ConvoyPointPos) {
        engine::log::Error("MenuController: no station with a convoy point to spawn the convoy at");
        return false;
    }
    return true;
}

void MenuController::RemoveConvoy() {
    if (selecteTrainObject) {
        ReleaseCameras(*selecteTrainObject);
        // Gone at the end of the frame, but no longer running: its last steps would take the
        // scene out of the station the fresh convoy stands at.
        selecteTrainObject->SetActive(false);
        engine::Destroy(selecteTrainObject);
    }
    selecteTrainObject = nullptr;
}

engine::GameObject* MenuController::PlaceConvoy(const std::string& trainName) {
    const engine::Transform& point = *currentCitie->ConvoyPointPos;
    engine::GameObject* convoy =
        engine::Templates::Instantiate(trainName, point.position(), point.rotation());
    if (!convoy)
        return nullptr;
    convoy->transform().SetLocalScale(engine::Vector3::one);
    if (convoy->transform().childCount() == 0) {
        engine::log::Error("MenuController: the train template " + trainName +
                           " has no locomotive");
        selecteTrainObject = convoy;
        return nullptr;
    }
    return convoy;
}

void MenuController::SelectConvoy(engine::GameObject& convoy, const std::string& trainName) {
    if (mainCamera)
        mainCamera->transform().SetPosition(convoy.transform().position() +
                                            engine::Vector3{0, kCameraHeight, 0});
    selecteTrainObject = &convoy;
    convoy.SetName(trainName);
    if (auto* body = convoy.GetComponentInChildren<engine::Rigidbody>(true))
        body->SetVelocity(engine::Vector3::zero);
}

void MenuController::WireLocomotive(VortTrainEngine& driver) {
    driver.waypoints = &waypoints;
    VortTrainEngine::SetGameHud(gameHud);
    InstallStationArrival(driver, *this);
    InstallDerailment(driver, *this);
    // Every spawn stands at the current station, which a derailment then returns to.
    driver.LastStation = static_cast<int32_t>(currentCitie->citie);
}

void MenuController::RequeueCargoScenes() {
    auto* departure = engine::FindObjectOfType<DeppartButton>(true);
    if (!departure || spawnedTrainIndex < 0)
        return;
    departure->goodsAnimations.Respawned(SpawnedTrain(), !spawnedBefore_,
                                         queuedTrainIndex_ == spawnedTrainIndex);
    DressCargoCars(*this, departure->goodsAnimations);
    spawnedBefore_ = true;
    queuedTrainIndex_ = spawnedTrainIndex;
}

void MenuController::GetWaypoints(const engine::Vector3& firstPosition,
                                  const engine::Vector3& firstForward, bool loadFromFile) {
    waypoints = loadFromFile ? LoadTrackPath() : LoadOrBuildTrackPath(firstPosition, firstForward);
}

engine::Routine MenuController::FadeEffect() {
    imgFade->color = engine::Color{0, 0, 0, 1};
    imgFade->raycastTarget = true;
    // Real time: a respawn while the game is paused must not leave the screen black for good.
    co_await engine::WaitForSecondsRealtime{0.2f};
    // Twenty-five steps of 10/255, one per frame at the target frame rate, counted in real time:
    // a slow device skips steps instead of holding the station's buttons for 25 slow frames.
    const float step_seconds =
        1.0f / static_cast<float>(std::max(1, engine::Application::targetFrameRate()));
    const float started = engine::Time::unscaledTime();
    auto show = [this](int step) {
        imgFade->color =
            engine::Color{0, 0, 0, static_cast<float>(10 * (kFadeSteps - 1 - step)) / 255.0f};
    };
    show(0);
    for (int step = 0; step < kFadeSteps - 1;) {
        co_await engine::EndOfFrame{};
        // A hair under a whole step still counts, so frames at exactly the rate take every step.
        const float elapsed = engine::Time::unscaledTime() - started;
        step = std::min(kFadeSteps - 1, 1 + static_cast<int>(elapsed / step_seconds + 1e-3f));
        show(step);
    }
    co_await engine::EndOfFrame{};
    imgFade->raycastTarget = false;
}

}  // namespace railmoor
