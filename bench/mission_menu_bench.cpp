// The mission menu's start: reading every route of every mission train (what the menu's train
// buttons do between them), and the whole menu scene from the loading scene to the first frame
// in which its planner shows a route, headless.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "content/start/game_scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/prefs/preferences.h"
#include "engine/render/quality_settings.h"
#include "engine/ui/text.h"
#include "game/data/mission_trains.h"
#include "game/menus/main_menu_controller.h"
#include "game/missions/train_config.h"
#include "toolkit/nuv_loading_scene.h"
#include "toolkit/nuv_tools.h"

namespace {

using namespace railmoor;

void BM_MissionMenuReadsEveryRoute(benchmark::State& state) {
    engine::prefs::OpenInMemory();
    engine::Runtime runtime;
    std::vector<TrainConfig*> trains;
    for (const MissionTrain& train : kMissionTrains) {
        engine::GameObject* button = engine::CreateGameObject(std::string(train.key));
        auto* config = button->AddComponent<TrainConfig>();
        config->Configure(train);
        trains.push_back(config);
    }
    int64_t routes = 0;
    for (auto _ : state) {
        // Cleared on each pass, so the counter set after the loop holds one pass over the trains:
        // with two trains of 5 and 7 routes it reads 12, however many iterations ran.
        routes = 0;
        for (TrainConfig* train : trains) {
            train->LoadAllMissions();
            routes += train->RouteCount();
        }
        benchmark::DoNotOptimize(routes);
    }
    state.counters["routes"] = static_cast<double>(routes);
}

BENCHMARK(BM_MissionMenuReadsEveryRoute)->Unit(benchmark::kMillisecond);

// Each iteration repeats the whole start with a Runtime of its own, destroyed as the iteration
// ends. The timing is never paused, so set-up and teardown count too.
void BM_MissionMenuSceneToFirstRoute(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        engine::prefs::OpenInMemory();
        // This and the next scene's name are static state that outlives an iteration's Runtime, so
        // both are put back by hand before the next start.
        engine::QualitySettings::Reset();
        NuvLoadingScene::nextSceneName.clear();
        engine::Runtime runtime;
        RegisterGameScenes();
        NuvTools::LoadScene(std::string(kMissionMenuSceneName));
        frames = 0;
        auto shown = [] {
            auto* menu = engine::FindObjectOfType<MainMenuController>();
            return menu && menu->activeTrain && menu->travelPlanner &&
                   !menu->travelPlanner->text.empty();
        };
        // The test comes before each frame, so no frame runs once a route shows. The cap of 2000
        // frames of 1/30 s, about 67 simulated seconds, ends a wait that would otherwise go on for
        // ever.
        while (!shown() && frames < 2000) {
            runtime.Frame(1.0 / 30);
            ++frames;
        }
        // Asked again because the loop also ends at the cap, and the 2000th frame may itself have
        // brought the route.
        if (!shown()) {
            state.SkipWithError("the mission menu never showed a route");
            return;
        }
    }
    state.counters["frames"] = frames;
}

BENCHMARK(BM_MissionMenuSceneToFirstRoute)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
