#pragma once
// The autopilot's trading at a station stop, through the same taps as a finger: it brings the
// station's detail panel up (as the station stop does), presses DELIVER on every card whose
// cargo the convoy carries, then LOAD on every production card the convoy has room for, one tap
// per frame, and reports each action with the cash after it:
//   "deliver Coal 100 at Kansas_City +900 cash=5900", "load Coal 100 at New_York cash=5000".
#include <functional>
#include <string>

#include "game/data/cities.h"

namespace engine {
class Button;
}

namespace railmoor {

class AutopilotTrade {
  public:
    using Report = std::function<void(const std::string&)>;
    // Game seconds between two taps, as a player's would be.
    static constexpr float kTapPause = 0.5f;

    // Starts the trading at a new stop.
    void Arrived() { step_ = Step::Open; }
    // One step at the stop of `city`; true once everything is traded and the panel is closed.
    bool Trade(Cities city, const Report& report);

  private:
    enum class Step { Open, Deliver, Load, Close, Done };

    // Taps the first card of its kind that has something to move; false when none has (true
    // while the card is covered and the tap has to wait).
    bool DeliverOne(Cities city, const Report& report);
    bool LoadOne(Cities city, const Report& report);
    // Taps the tab toggle of that name in the detail panel.
    static void ShowTab(const char* toggle);
    // False when something in front of the button would take the tap.
    static bool Tap(engine::Button& button);

    Step step_ = Step::Done;
    float nextTapAt_ = 0;
};

}  // namespace railmoor
