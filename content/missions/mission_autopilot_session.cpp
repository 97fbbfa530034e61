/*
 * Plays mission routes unattended and turns the outcome into an exit code. It checks the train,
 * stores the route to start and names the mission scene as the one to load next; a listener then
 * equips each mission scene as it loads with a report hook and an autopilot. The hook counts the
 * lines that end a route, and frames run until that count reaches the session's routes or the time
 * is used up.
 */
#include "content/missions/mission_autopilot_session.h"

#include <algorithm>
#include <ostream>

#include "content/free_play/autopilot_frames.h"
#include "content/start/game_scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/data/mission_trains.h"
#include "game/missions/mission_autopilot.h"
#include "game/missions/mission_controller.h"
#include "game/missions/mission_progress.h"
#include "toolkit/nuv_loading_scene.h"

namespace railmoor {

namespace {

// Matches at the start of the line only: "mission complete LS08 0" ends a route, "mission LS08
// route 0: ..." does not.
bool EndsRoute(const std::string& line) {
    for (const char* end : {"mission complete ", "mission failed ", "mission unavailable "})
        if (line.rfind(end, 0) == 0)
            return true;
    return false;
}

}  // namespace

int RunMissionAutopilot(engine::Runtime& runtime, const MissionAutopilotSession& session,
                        std::ostream& out) {
    std::optional<MissionTrain> train = FindMissionTrain(session.train);
    if (!train) {
        engine::log::Error("Mission autopilot: \"" + session.train + "\" is not a mission train");
        return 2;
    }
    // The route depart-now would start: the train's current one.
    const int32_t last = MissionRouteCount(train->difficulty) - 1;
    // Keeps a stored index within the train's routes: with five routes, a stored 7 becomes 4.
    missions::StoreStartedRoute(train->key,
                                std::clamp(missions::StoredRouteIndex(train->key), 0, last));
    NuvLoadingScene::nextSceneName = std::string(kMissionSceneName);

    int ended = 0;
    // Only the address matters, as the key that Remove takes below.
    int listener = 0;
    runtime.sceneLoaded().Add(&listener, [&](engine::Scene& scene, engine::LoadSceneMode) {
        if (scene.name() != kMissionSceneName)
            return;
        auto* controller = engine::FindObjectOfType<MissionController>();
        if (!controller)
            return;
        // The next route is played in the mission scene again rather than from the menu.
        controller->returnScene = std::string(kMissionSceneName);
        controller->report = [&](const std::string& line) {
            out << line << std::endl;
            ended += EndsRoute(line);
        };
        engine::CreateGameObject("MissionAutopilot")->AddComponent<MissionAutopilot>()->camera =
            session.camera;
    });
    // The time is one pool for the whole run, with one route's share to spare: three routes at
    // 1800 seconds get 7200.
    RunAutopilotFrames(runtime, session.frame,
                       session.secondsPerRoute * static_cast<float>(session.routes + 1),
                       [&] { return ended >= session.routes; });
    // The listener refers to this function's locals, so it must go before they do.
    runtime.sceneLoaded().Remove(&listener);
    if (ended < session.routes) {
        engine::log::Error("Mission autopilot: gave up after " + std::to_string(ended) + " of " +
                           std::to_string(session.routes) + " routes");
        return 1;
    }
    out << "done " << session.routes << " missions" << std::endl;
    return 0;
}

}  // namespace railmoor
