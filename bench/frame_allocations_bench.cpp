// Allocations per frame once warm, headless, at the station standing still and on the road
// while the autopilot drives a leg: every `operator new` of each frame is counted (median).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "content/free_play/autopilot_session.h"
#include "content/start/game_scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/prefs/preferences.h"
#include "engine/render/quality_settings.h"
#include "game/menus/menu_controller.h"
#include "tests/support/counting_allocator.h"
#include "toolkit/nuv_loading_scene.h"

namespace {

using namespace railmoor;

double Mean(const std::vector<long>& values) {
    double total = 0;
    for (long v : values)
        total += static_cast<double>(v);
    // An empty list gives 0 instead of dividing by zero.
    return values.empty() ? 0 : total / static_cast<double>(values.size());
}

// Takes its own copy because nth_element reorders the values. For an even count it returns the
// upper of the two middle values: {4, 1, 3, 2} has size 4, so index 2 of the sorted order, giving
// 3.
double Median(std::vector<long> values) {
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2),
                     values.end());
    return static_cast<double>(values[values.size() / 2]);
}

// A running total: callers read it before and after a frame and subtract.
long Allocations() {
    return counting_allocator::Allocations();
}

class HeadlessGame {
  public:
    // The runtime member is already constructed when this body runs, so the scenes are registered
    // and the start scene requested with a runtime in place. The scene name is static and would
    // otherwise carry over from an earlier game in the same process.
    HeadlessGame() {
        engine::prefs::OpenInMemory();
        engine::QualitySettings::Reset();
        NuvLoadingScene::nextSceneName.clear();
        RegisterGameScenes();
        engine::SceneManager::LoadScene(kStartSceneIndex);
    }
    // Frames until the station menu is up; false if it never comes.
    bool ReachStation() {
        // 600 frames of 0.05 s give the menu up to 30 s of game time to appear.
        for (int i = 0; i < 600; ++i) {
            runtime.Frame(kFrame);
            if (auto* menu = engine::FindObjectOfType<MenuController>();
                menu && menu->mainMenuHUD && menu->mainMenuHUD->activeInHierarchy())
                return true;
        }
        return false;
    }
    static constexpr double kFrame = 0.05;
    engine::Runtime runtime;
};

// The station view standing still: 300 frames after 120 to warm up.
void BM_AllocationsPerStationFrame(benchmark::State& state) {
    std::vector<long> frames;
    for (auto _ : state) {
        HeadlessGame game;
        if (!game.ReachStation()) {
            state.SkipWithError("the station menu never came up");
            return;
        }
        game.runtime.RunFrames(120, HeadlessGame::kFrame);
        for (int i = 0; i < 300; ++i) {
            long before = Allocations();
            game.runtime.Frame(HeadlessGame::kFrame);
            // The difference is worked out before push_back runs, so growth of the vector falls
            // between two readings and is not charged to a frame.
            frames.push_back(Allocations() - before);
        }
    }
    // The median hides a rare frame with many allocations; the mean beside it lets such spikes
    // show.
    state.counters["allocations_per_frame"] = Median(frames);
    state.counters["mean_allocations_per_frame"] = Mean(frames);
}
BENCHMARK(BM_AllocationsPerStationFrame)->Unit(benchmark::kSecond)->Iterations(1);

// Driving: the autopilot's leg, the frames with the driving HUD up after the first 60 of them.
void BM_AllocationsPerDrivingFrame(benchmark::State& state) {
    std::vector<long> driving;
    for (auto _ : state) {
        HeadlessGame game;
        AutopilotSession session;
        int warm = 60;
        // The callback advances the game itself. The readings sit tight around Frame, so neither
        // the menu lookup nor the push_back is counted.
        session.frame = [&] {
            long before = Allocations();
            game.runtime.Frame(HeadlessGame::kFrame);
            long made = Allocations() - before;
            auto* menu = engine::FindObjectOfType<MenuController>();
            // Short-circuiting means warm drops only on frames with the driving HUD up. It fails
            // the test at 60 down to 1, so the first 60 such frames are left out and the 61st is
            // the first one kept; a HUD that goes away and returns is not warmed up again.
            if (menu && menu->gameHud && menu->gameHud->activeInHierarchy() && warm-- <= 0)
                driving.push_back(made);
        };
        std::ostringstream out;
        if (RunAutopilot(game.runtime, session, out) != 0) {
            state.SkipWithError("the autopilot did not finish its leg");
            return;
        }
    }
    state.counters["frames"] = static_cast<double>(driving.size());
    state.counters["allocations_per_frame"] = Median(driving);
    state.counters["mean_allocations_per_frame"] = Mean(driving);
}
BENCHMARK(BM_AllocationsPerDrivingFrame)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
