#pragma once
// A headless run of the mission mode from the game's start scene: the loading scene, then the
// mission scene playing the train's current route with the MissionAutopilot at the levers, and
// again with the route that is current after it, `routes` times. The mission scene's lines go
// to `out` ("mission LS08 route 0: ...", "stop Montreal t=40.2", "mission complete LS08 0"),
// then "done N missions".
#include <functional>
#include <iosfwd>
#include <string>

namespace engine {
class Runtime;
}

namespace railmoor {

struct MissionAutopilotSession {
    int routes = 1;
    std::string train;  // a mission train key: "LS08", "LK06A"
    // The driving view on the road, 0..6; -1 keeps the usual one.
    int camera = -1;
    // Game seconds a route may take before the run gives up.
    float secondsPerRoute = 1800;
    // Runs one frame; unset, a headless frame of a twentieth of a second.
    std::function<void()> frame;
};

// The game's scenes must be registered and the start scene requested. Returns 0 once every
// route has ended (won or lost), 1 when the run gives up, 2 for a train that is not a mission
// train (with a line on the error log saying why).
int RunMissionAutopilot(engine::Runtime& runtime, const MissionAutopilotSession& session,
                        std::ostream& out);

}  // namespace railmoor
