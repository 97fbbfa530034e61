#pragma once
// The mission scene's entry: when it starts it takes the route depart-now stored, places the
// convoy with the scene's ConvoySpawner and hands it to the player with the driving HUD, the
// same controls and the same locomotive and wagon behaviours as free play. On the road it keeps
// the route's rules (MissionRun): a stop at each flagged station in order and at the last one
// wins the route (the completed panel, the next route unlocked and made current in one commit);
// a derailment loses it (DerailDetection: the wreck, the failed panel). Either way the scene
// returns to `returnScene` five seconds later, on game time. A route that cannot be played
// returns at once, after one error line.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "game/data/mission_config.h"

namespace engine {
class GameObject;
}

namespace railmoor {

class DerailDetection;
class MissionRun;
class TrainConfig;
class VortTrainEngine;

class MissionController : public engine::Component {
  public:
    static constexpr float kReturnDelay = 5;
    enum class State { Starting, Driving, Completed, Failed, Unavailable };

    // The driving HUD's root.
    engine::GameObject* gameHud = nullptr;
    // Loaded through the loading scene when the route is over.
    std::string returnScene;
    // Receives the route line, each stop and the result ("mission complete LS08 0").
    std::function<void(const std::string&)> report;

    MissionController();
    ~MissionController() override;
    void Start() override;
    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

    State state() const { return state_; }
    const std::string& trainKey() const { return trainKey_; }
    int32_t routeIndex() const { return routeIndex_; }
    // The route being played; nothing before the start or when none could be.
    const std::optional<MissionConfig>& route() const { return route_; }
    // The mission station the convoy must stop at next, -1 when none.
    int32_t nextStop() const;
    // The convoy's locomotive, looked up afresh; null without one.
    VortTrainEngine* Locomotive() const;
    void BackToMenu();

  private:
    bool PlaceRoute();
    void Refuse(const std::string& why);
    void Drive(VortTrainEngine& locomotive);
    void OnStep(VortTrainEngine& locomotive);
    void Finish(bool won);
    void Report(const std::string& line) const;
    std::string Clock() const;

    State state_ = State::Starting;
    std::string trainKey_;
    int32_t routeIndex_ = 0;
    int32_t routeCount_ = 0;
    std::optional<MissionConfig> route_;
    std::unique_ptr<MissionRun> run_;
    float startTime_ = 0;
};

}  // namespace railmoor
