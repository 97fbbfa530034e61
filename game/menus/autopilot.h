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
    // Receives "depart New_York fuel=9", "arrive Boston fuel=10 t=73.4" and "done 2 legs".
    std::function<void(const std::string&)> report;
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
    enum class Phase { ChoosingTrain, AtStation, Departing, Driving };

    // The convoy stands at a station with the station HUD up.
    static bool StationReady(const MenuController& controller);
    void AtStation(VortTrainEngine& locomotive);
    void Drive(VortTrainEngine& locomotive);
    // Presses and releases over the object as a tap.
    static void Tap(engine::GameObject& target);
    // Drags the lever's knob to `value` when it is more than a little away.
    void SetLever(engine::Slider* lever, int finger, float value);
    bool ChooseTrain();
    // Turns the wheel over the carousel that holds `card`, to bring the card into view.
    static void ScrollToward(engine::GameObject& card);
    void Report(const std::string& line) const;

    Phase phase_ = Phase::ChoosingTrain;
    int legsDone_ = 0;
    int32_t leavingCity_ = -1;
    float sceneStart_ = 0;
    // The safe speeds depend on the train; the path is the scene's one.
    std::unique_ptr<RouteAhead> plan_;
    Train::TrainModels planModel_{};
};

}  // namespace railmoor
