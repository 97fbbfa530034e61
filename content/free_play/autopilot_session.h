#pragma once
// A headless run of the game from its start scene in which the autopilot drives free play: the
// loading scene, the free-play scene, then `legs` departures and arrivals, as fast as the
// machine runs the frames. Each of the autopilot's lines goes to `out`.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace engine {
class Runtime;
}

namespace railmoor {

struct AutopilotSession {
    int legs = 1;
    std::string train;  // short name; empty drives the train at the station
    // Game seconds a leg may take before the run gives up.
    float secondsPerLeg = 1800;
    // Runs one frame; unset, a headless frame of a twentieth of a second.
    std::function<void()> frame;
    // The first leg runs flat out into a derailment.
    bool reckless = false;
    // Load and deliver cargo at every stop.
    bool trade = false;
    // Before each departure watch a rewarded film ("fuel" or "cash"), and pick the next train.
    std::string watchVideo = {};
    bool switchTrains = false;
    // How the house ad network's films end: "finished", "skipped", "failed", or "none" (no film
    // is ever ready); empty lets them play.
    std::string adsResult = {};
    // The driving view on the road, 0..6; -1 keeps the usual one.
    int camera = -1;
    // Degrees round the locomotive to hold the drag orbit camera at on the road; unset leaves it.
    std::optional<float> orbit = {};
};

// The game's scenes must be registered and the start scene requested. Returns 0 once every leg
// is driven, 1 when the run gives up (with a line on the error log saying why). For the run the
// economy's clock follows game time, so production keeps pace with the driving as it would
// for a player, however fast the frames go.
int RunAutopilot(engine::Runtime& runtime, const AutopilotSession& session, std::ostream& out);

}  // namespace railmoor
