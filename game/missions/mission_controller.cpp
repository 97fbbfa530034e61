/*
 * Runs one mission from the stored route to the return to the menu. Start validates and places the
 * route, and Update waits for the locomotive to finish starting before it enters the driving
 * state. From then on the locomotive calls OnStep, which lets MissionRun judge zone and speed,
 * while DerailDetection reports a wreck through callbacks. Both ways of ending go through Finish,
 * which accepts the first result only.
 */
#include "game/missions/mission_controller.h"

#include <cmath>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/cameras/camera_controller.h"
#include "game/data/mission_trains.h"
#include "game/missions/convoy_spawner.h"
#include "game/missions/mission_progress.h"
#include "game/missions/mission_run.h"
#include "game/missions/train_config.h"
#include "game/track/convoy_wreck.h"
#include "game/track/derail_detection.h"
#include "game/track/vort_train_engine.h"
#include "toolkit/nuv_tools.h"

namespace railmoor {

namespace {

// The Cities value of the station zone the locomotive stands in, -1 outside zones.
int32_t ZoneCity(const VortTrainEngine& locomotive) {
    // The sample must be a station sample and the position must lie within its limits, both ends
    // included. With limits 500 and 620, a position of 620 is inside and 621 gives -1.
    const TrainPathItem& sample = ItemAt(locomotive.Path(), locomotive.waypointIndex());
    const bool inside = sample.onStation && sample.cityFrom <= locomotive.position &&
                        locomotive.position <= sample.cityTo;
    return inside ? sample.cityIndex : -1;
}

}  // namespace

// Invoke and CancelInvoke address the method by this name, so the string has to match theirs.
MissionController::MissionController() {
    RegisterMethod("BackToMenu", [this] { BackToMenu(); });
}

MissionController::~MissionController() = default;

void MissionController::Start() {
    startTime_ = engine::Time::time();
    // When placement fails, the state no longer lets Update begin the drive, and the return to the
    // menu is queued without delay.
    if (!PlaceRoute()) {
        state_ = State::Unavailable;
        Report("mission unavailable " + trainKey_ + " " + std::to_string(routeIndex_));
        Invoke("BackToMenu", 0);
    }
}

void MissionController::Refuse(const std::string& why) {
    engine::log::Error("Mission: " + why);
}

// Goes from cheap checks to changes in the scene. route_ and run_ are set only after the convoy
// stands and has a locomotive, and Drive comes after them because it reads route_.
bool MissionController::PlaceRoute() {
    // Opened without a route (a fresh store, a picture of the scene): the first train's
    // current route.
    const missions::StartedRoute started = missions::ReadStartedRoute().value_or(
        missions::StartedRoute{std::string(kMissionTrains.front().key),
                               missions::StoredRouteIndex(kMissionTrains.front().key)});
    trainKey_ = started.trainKey;
    routeIndex_ = started.index;
    std::optional<MissionTrain> train = FindMissionTrain(trainKey_);
    std::optional<ConvoyNames> convoy = MissionConvoyOf(trainKey_);
    if (!train || !convoy) {
        Refuse("\"" + trainKey_ + "\" is not a mission train");
        return false;
    }
    // The route list exists only once Configure has run, so the index can be checked against
    // RouteCount only after this.
    auto* config = engine::CreateGameObject(trainKey_, &transform())->AddComponent<TrainConfig>();
    config->Configure(*train);
    routeCount_ = config->RouteCount();
    if (routeIndex_ < 0 || routeIndex_ >= routeCount_) {
        Refuse(trainKey_ + " has no route " + std::to_string(routeIndex_));
        return false;
    }
    const MissionConfig& route = config->missions[static_cast<size_t>(routeIndex_)];
    // RouteProblem yields a value when the route cannot be played; an unlocked route with no
    // problem passes.
    if (RouteProblem(route) || !missions::IsRouteUnlocked(trainKey_, routeIndex_)) {
        Refuse("route " + std::to_string(routeIndex_) + " of " + trainKey_ +
               " is locked or cannot be played");
        return false;
    }
    // The spawner expects true for running along the station numbering, hence the negation.
    if (!ConvoySpawner::SetMissionParams(route.StationList, route.StationEnabled, *convoy,
                                         !route.IsInverted))
        return false;
    VortTrainEngine* locomotive = Locomotive();
    if (!locomotive)
        return false;
    route_ = route;
    run_ = std::make_unique<MissionRun>(route);
    Drive(*locomotive);
    Report(DescribeRoute(trainKey_, routeIndex_, route));
    return true;
}

void MissionController::Drive(VortTrainEngine& locomotive) {
    VortTrainEngine::SetGameHud(gameHud);
    // The first station counts as already visited, as the convoy starts there.
    locomotive.LastStation = MissionStationCity(route_->StationList.front());
    locomotive.stationCheck = [this](VortTrainEngine& engine) { OnStep(engine); };
    auto* detection = locomotive.gameObject().AddComponent<DerailDetection>();
    // Lets the detector ask whether the mission is being driven, so this class remains the only
    // owner of the state.
    detection->inGamePlay = [this] { return state_ == State::Driving; };
    detection->showMissionFailed = [this] {
        ConvoySpawner::ShowMissionFailed();
        Finish(false);
    };
    detection->hideMessagePanels = [] { ConvoySpawner::HideMessagePanels(); };
    detection->quitToMenu = [this] { BackToMenu(); };
    // The same wreck as free play's, without the respawn: the route is lost instead. The
    // wreck camera circles the point where the locomotive left the track.
    locomotive.onDropConvoy = [detection](VortTrainEngine& engine, engine::GameObject& origin) {
        // The wreck is attached to the convoy's root so that it covers the whole train; a
        // locomotive without a parent holds it itself.
        engine::Transform* root = engine.transform().parent();
        engine::GameObject& holder = root ? root->gameObject() : engine.gameObject();
        holder.AddComponent<ConvoyWreck>()->Throw(engine, origin);
        // A separate object marks the spot because the locomotive itself moves on once thrown.
        // centerOfMass must be set before Derail is called.
        engine::GameObject* centre = engine::CreateGameObject("WreckCentre");
        centre->transform().SetPosition(engine.transform().position());
        detection->centerOfMass = &centre->transform();
        detection->Derail();
    };
}

void MissionController::Update() {
    if (state_ != State::Starting)
        return;
    VortTrainEngine* locomotive = Locomotive();
    // Taking over before the locomotive has started would be undone, since its own start hides the
    // HUD again.
    if (!locomotive || !locomotive->started())
        return;
    // The locomotive hides the driving HUD as it starts; the mission hands it over at once.
    if (gameHud)
        gameHud->SetActive(true);
    locomotive->SetEnabled(true);
    CameraController::EndShowcase();
    locomotive->ActivateGameCameras();
    state_ = State::Driving;
}

// The locomotive is by convention the convoy's first child. It is looked up afresh on each call,
// so a cleared convoy gives null and not a stale pointer.
VortTrainEngine* MissionController::Locomotive() const {
    ConvoySpawner* spawner = ConvoySpawner::instance;
    if (!spawner || !spawner->convoy || spawner->convoy->transform().childCount() == 0)
        return nullptr;
    return spawner->convoy->transform().GetChild(0)->gameObject().GetComponent<VortTrainEngine>();
}

int32_t MissionController::nextStop() const {
    return run_ ? run_->nextStop() : -1;
}

// The zone is written to the locomotive in every state, but the run is judged only while driving.
void MissionController::OnStep(VortTrainEngine& locomotive) {
    const int32_t zone = ZoneCity(locomotive);
    locomotive.cityIndex = zone;
    if (state_ != State::Driving || !run_)
        return;
    switch (run_->Observe(zone, locomotive.speed)) {
        case MissionRun::Event::None:
            break;
        case MissionRun::Event::Stopped:
            locomotive.LastStation = zone;
            Report("stop " + MissionStationName(run_->eventStation()) + " t=" + Clock());
            break;
        // The last stop gets the same report line as the others, then the locomotive is disabled
        // before the win is recorded.
        case MissionRun::Event::Completed:
            locomotive.LastStation = zone;
            Report("stop " + MissionStationName(run_->eventStation()) + " t=" + Clock());
            locomotive.SetEnabled(false);
            Finish(true);
            break;
        // Finish queues the return to the menu only for a win, so this branch queues it itself.
        // After a derailment the detector's quitToMenu callback leads there.
        case MissionRun::Event::Missed:
            Report("missed " + MissionStationName(run_->eventStation()) + " t=" + Clock());
            ConvoySpawner::ShowMissionFailed();
            Finish(false);
            Invoke("BackToMenu", kReturnDelay);
            break;
    }
}

// The state check makes the first result final: a derailment reported after completion cannot turn
// the win into a loss, nor can a route be completed twice.
void MissionController::Finish(bool won) {
    if (state_ != State::Driving)
        return;
    state_ = won ? State::Completed : State::Failed;
    if (won) {
        ConvoySpawner::ShowMissionCompleted();
        missions::CompleteRoute(trainKey_, routeIndex_, routeCount_);
        Invoke("BackToMenu", kReturnDelay);
    }
    Report(std::string(won ? "mission complete " : "mission failed ") + trainKey_ + " " +
           std::to_string(routeIndex_));
}

// Can be reached from a timer or from the detector, so a call still pending is cancelled to keep
// the scene from being loaded a second time. With an empty returnScene only the panels are hidden.
void MissionController::BackToMenu() {
    CancelInvoke("BackToMenu");
    ConvoySpawner::HideMessagePanels();
    if (!returnScene.empty())
        NuvTools::LoadScene(returnScene);
}

void MissionController::Report(const std::string& line) const {
    if (report)
        report(line);
    else
        engine::log::Info(line);
}

// Seconds since Start, to one decimal: 75.26 becomes "75.3".
std::string MissionController::Clock() const {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", engine::Time::time() - startTime_);
    return text;
}

}  // namespace railmoor
