#pragma once
// Plays free play as a player would, for demonstrations, soak runs and benchmarks: at a
// station it turns the carousel to the train it was told to take and taps its card, closes
// whatever panel covers the departure button and presses it; on the road it works the
// throttle and brake levers with the same pointer gestures as a finger, keeps below the safe
// speed of every curve ahead and brakes to a stand in the next station's zone. It reports each
// departure and arrival as a line of text, and stops after `legs` arrivals.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "game/data/train.h"
#include "game/menus/autopilot_ads.h"
#include "game/menus/autopilot_buying.h"
#include "game/menus/autopilot_trade.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

namespace railmoor {

class RouteAhead;
class MenuController;
class VortTrainEngine;

class Autopilot : public engine::Component {
  public:
    // Arrivals to drive; the autopilot rests after the last.
    int legs = 1;
    // Short name of the train to choose in the carousel before the first departure; empty keeps
    // the one at the station.
    std::string train;
    // Loads and delivers cargo at every stop before departing, reporting each action.
    bool trade = false;
    // The train a trading run on a game without wagons chooses when none is named: the one with
    // the most wagon slots.
    static constexpr const char* kTradingTrain = "VORTAN";
    // What a leg between neighbouring stations takes, counted before the first one is driven.
    static constexpr double kFirstLegSeconds = 60;
    // Receives "depart New_York fuel=9", "arrive Boston fuel=10 t=73.4" and "done 2 legs".
    std::function<void(const std::string&)> report;
    // The first leg is driven flat out with no brake until the convoy derails; the respawn at
    // the station it left then starts the legs that count. Reports "derail at 7207 m speed=118
    // km/h t=52.3" and "respawn at New_York t=57.3" (any derailment is reported so).
    bool reckless = false;
    // The driving view (0..6) to show on the road; -1 leaves the views to the player.
    int32_t camera = -1;
    // On the road, hold the drag orbit camera this many degrees round the locomotive.
    std::optional<float> orbit;
    // Before each departure: watch a rewarded film from this panel, and pick the next train.
    AutopilotAds::Video watchVideo = AutopilotAds::Video::None;
    bool switchTrains = false;
    // Report every full-screen ad request and film ("ad interstitial shown").
    bool reportAds = false;
    // Fraction of each curve's safe speed the autopilot allows itself.
    float curveMargin = 0.85f;
    // Fraction of the brake's full strength it counts on.
    float brakeMargin = 0.5f;

    Autopilot();
    ~Autopilot() override;

    int legsDone() const { return legsDone_; }
    bool done() const { return legsDone_ >= legs; }

    void Start() override;
    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    // Pointer ids: one finger for each lever (taps use a third).
    static constexpr int kThrottleFinger = 0;
    static constexpr int kBrakeFinger = 1;

    enum class Phase { ChoosingTrain, AtStation, Departing, Driving, Wrecked };

    // The convoy stands at a station with the station HUD up.
    static bool StationReady(const MenuController& controller);
    void AtStation(VortTrainEngine& locomotive);
    void Drive(VortTrainEngine& locomotive);
    // Presses and releases over the object as a tap.
    static void Tap(engine::GameObject& target);
    bool ChooseTrain();
    // Turns the wheel over the carousel that holds `card`, to bring the card into view.
    static void ScrollToward(engine::GameObject& card);
    // The convoy has derailed: report it and wait for the respawn.
    void ReportDerailment(const VortTrainEngine& locomotive);
    // The fresh convoy stands at the station: report it and play on.
    void AwaitRespawn(const MenuController& controller, const VortTrainEngine& locomotive);
    // Throttle open, brake off.
    void DriveFlatOut(VortTrainEngine& locomotive);
    // Game seconds since the scene started, as "52.3".
    std::string Clock() const;
    void Report(const std::string& line) const;
    double AverageLegSeconds() const;
    static bool NoWagonsAnywhere();

    Phase phase_ = Phase::ChoosingTrain;
    AutopilotTrade trader_;
    AutopilotBuying buyer_;
    AutopilotAds ads_;
    int legsDone_ = 0;
    int32_t leavingCity_ = -1;
    bool derailed_ = false;
    float sceneStart_ = 0;
    // The safe speeds depend on the train; the path is the scene's one.
    std::unique_ptr<RouteAhead> plan_;
    Train::TrainModels planModel_{};
};

}  // namespace railmoor
