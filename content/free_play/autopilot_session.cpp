/*
 * Plants an autopilot in the free-play scene when that scene loads, copies the session's settings
 * to it and steps frames until it is done or the run stops early. The scene listener and the frame
 * loop share the `pilot` pointer, which stays null until free play appears.
 */
#include "content/free_play/autopilot_session.h"

#include <ostream>

#include "content/free_play/autopilot_frames.h"
#include "content/start/game_scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/economy/economy_clock.h"
#include "game/menus/autopilot.h"
#include "toolkit/ads/house_ad_network.h"

namespace railmoor {
namespace {

// Twenty frames a game second: enough for the levers, and quick to run.

void ApplyAdsResult(const std::string& result) {
    // An empty or unknown result changes nothing; "none" works through the fill rate and leaves
    // the forced result alone.
    HouseAdSettings& house = HouseAdNetwork::Settings();
    if (result == "finished")
        house.forcedResult = AdShowResult::Finished;
    else if (result == "skipped")
        house.forcedResult = AdShowResult::Skipped;
    else if (result == "failed")
        house.forcedResult = AdShowResult::Failed;
    else if (result == "none")
        house.fillRate = 0;
}

}  // namespace

int RunAutopilot(engine::Runtime& runtime, const AutopilotSession& session, std::ostream& out) {
    Autopilot* pilot = nullptr;
    // Only its address is used, as the key that adds and later removes the listener.
    int listener = 0;
    runtime.sceneLoaded().Add(&listener, [&](engine::Scene& scene, engine::LoadSceneMode) {
        if (scene.name() != kFreePlaySceneName)
            return;
        pilot = engine::CreateGameObject("Autopilot")->AddComponent<Autopilot>();
        pilot->legs = session.legs;
        pilot->train = session.train;
        pilot->trade = session.trade;
        pilot->reckless = session.reckless;
        pilot->camera = session.camera;
        pilot->orbit = session.orbit;
        pilot->watchVideo = VideoFromName(session.watchVideo).value_or(AutopilotAds::Video::None);
        pilot->switchTrains = session.switchTrains;
        pilot->reportAds =
            !session.watchVideo.empty() || session.switchTrains || !session.adsResult.empty();
        pilot->report = [&out](const std::string& line) { out << line << std::endl; };
    });
    ApplyAdsResult(session.adsResult);
    // The economy clock starts at its present reading and adds game seconds: 90 seconds into the
    // game it reads `clockStart` plus 90 seconds.
    const LocalTime clockStart = economy_clock::Now();
    economy_clock::Set([clockStart] {
        return clockStart + std::chrono::duration_cast<std::chrono::microseconds>(
                                std::chrono::duration<double>(engine::Time::State().time));
    });
    // One budget covers the whole run, with a share beyond the legs: 2 legs at 1800 seconds allow
    // 5400.
    RunAutopilotFrames(runtime, session.frame,
                       session.secondsPerLeg * static_cast<float>(session.legs + 1),
                       [&] { return pilot && pilot->done(); });
    // The listener holds references to this call's locals, so it must go before they do.
    runtime.sceneLoaded().Remove(&listener);
    economy_clock::Set({});
    if (pilot && pilot->done())
        return 0;
    engine::log::Error("Autopilot: gave up after " + std::to_string(pilot ? pilot->legsDone() : 0) +
                       " of " + std::to_string(session.legs) + " legs");
    return 1;
}

}  // namespace railmoor
