// Free play as a whole: how much faster than real time the autopilot drives a leg with a
// twenty-wagon convoy headless, how long the game takes from its start scene to the first
// frame in which the free-play scene's departure button can be pressed, drawn offscreen, and
// what the hour and the weather cost a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "bench/frame_timing.h"
#include "bench/free_play_game.h"
#include "content/free_play/autopilot_session.h"
#include "content/start/game_scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/platform/drawn_window.h"
#include "engine/platform/game_loop.h"
#include "engine/platform/window.h"
#include "engine/prefs/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_stats.h"
#include "engine/sky/sky.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/convoy_manager.h"
#include "game/menus/deppart_button.h"
#include "game/menus/mini_map_detail_show_behaviour.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/track/vort_train_engine.h"
#include "game/world/weather_controller.h"
#include "toolkit/nuv_loading_scene.h"
#include "toolkit/pref_keys.h"

namespace {

using namespace railmoor;
using Clock = std::chrono::steady_clock;
using bench_support::TwentyWagonGame;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

void BM_AutopilotLegWithTwentyWagons(benchmark::State& state) {
    double game = 0, real = 0, loading = 0, loadingGame = 0;
    size_t wagons = 0;
    for (auto _ : state) {
        TwentyWagonGame();
        engine::QualitySettings::Reset();
        NuvLoadingScene::nextSceneName.clear();
        engine::Runtime runtime;
        RegisterGameScenes();
        engine::SceneManager::LoadScene(kStartSceneIndex);
        std::ostringstream out;
        auto start = Clock::now();
        int listener = 0;
        runtime.sceneLoaded().Add(&listener, [&](engine::Scene& scene, engine::LoadSceneMode) {
            if (scene.name() != kFreePlaySceneName)
                return;
            loading += Seconds(start);
            loadingGame += engine::Time::time();
        });
        if (RunAutopilot(runtime, {1, "", 1800, {}}, out) != 0) {
            state.SkipWithError("the autopilot did not finish its leg");
            return;
        }
        real += Seconds(start);
        runtime.sceneLoaded().Remove(&listener);
        game += engine::Time::time();
        auto* locomotive = engine::FindObjectOfType<VortTrainEngine>();
        wagons = locomotive ? locomotive->convoy.size() : 0;
    }
    // Cars coupled behind the locomotive: the twenty wagons and the Vortan's tender.
    state.counters["cars"] = static_cast<double>(wagons);
    // The whole run, from the start scene: the figure to meet.
    state.counters["game_seconds_per_real_second"] = game / real;
    state.counters["game_seconds"] = game / static_cast<double>(state.iterations());
    // Its two parts: the scenes' loading up to the free-play scene, then the play in it.
    state.counters["loading_seconds"] = loading / static_cast<double>(state.iterations());
    state.counters["play_game_seconds_per_real_second"] = (game - loadingGame) / (real - loading);
}

BENCHMARK(BM_AutopilotLegWithTwentyWagons)->Unit(benchmark::kSecond)->Iterations(2);

// From the window's opening, as the game starts.
void BM_StartToFirstInteractiveFrame(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        engine::prefs::OpenInMemory();
        engine::QualitySettings::Reset();
        NuvLoadingScene::nextSceneName.clear();
        engine::Runtime runtime;
        engine::DrawnWindow drawn(runtime, {});
        if (!drawn.ready()) {
            state.SkipWithError(drawn.failureText());
            return;
        }
        RegisterGameScenes();
        engine::SceneManager::LoadScene(kStartSceneIndex);
        frames = 0;
        while (!railmoor::DepartureTakesPresses() && frames < 2000) {
            engine::RunLoop(runtime, &drawn.window(), 1, engine::Pacing::FixedSteps);
            ++frames;
        }
    }
    state.counters["frames"] = frames;
}

BENCHMARK(BM_StartToFirstInteractiveFrame)->Unit(benchmark::kSecond)->Iterations(1);

// The game from its start scene, drawn in an offscreen window of its own at 1280x720, run until
// the departure button answers.
class DrawnGame {
  public:
    DrawnGame() {
        engine::QualitySettings::Reset();
        NuvLoadingScene::nextSceneName.clear();
        drawn_.emplace(runtime, engine::DrawnWindowOptions{});
        if (!drawn_->ready())
            return;
        RegisterGameScenes();
        engine::SceneManager::LoadScene(kStartSceneIndex);
        for (int frames = 0; !railmoor::DepartureTakesPresses() && frames < 2000; ++frames)
            engine::RunLoop(runtime, &window(), 1, engine::Pacing::FixedSteps);
    }
    DrawnGame(const DrawnGame&) = delete;
    DrawnGame& operator=(const DrawnGame&) = delete;

    bool Started() const { return drawn_->ready(); }
    // Why it did not start.
    const char* FailureText() const { return drawn_->failureText(); }
    engine::Window& window() { return drawn_->window(); }

    engine::Runtime runtime;

  private:
    std::optional<engine::DrawnWindow> drawn_;
};

using bench_support::MeanFrame;

// The free-play station with the Vortan and twenty wagons, drawn offscreen at 1280x720 at the
// level the game picks on this machine, against an empty scene (sky only) at the same level.
void BM_FreePlayStationFrameWithTwentyWagons(benchmark::State& state) {
    double station = 0;
    for (auto _ : state) {
        TwentyWagonGame();
        DrawnGame game;
        if (!game.Started()) {
            state.SkipWithError(game.FailureText());
            return;
        }
        MeanFrame(game.runtime, game.window(), 10);
        station = MeanFrame(game.runtime, game.window(), 20);
        state.counters["draw_calls"] = engine::RenderStats::last().drawCalls;
        state.counters["triangles"] = engine::RenderStats::last().triangles;
    }
    state.SetLabel("quality " + std::to_string(engine::QualitySettings::GetQualityLevel()));
    double empty = 0;
    {
        engine::Runtime runtime;
        engine::DrawnWindow drawn(runtime, {.ui = false});
        if (!drawn.ready()) {
            state.SkipWithError(drawn.failureText());
            return;
        }
        engine::RenderSettings::Reset();
        engine::CreateGameObject("Camera")->AddComponent<engine::Camera>();
        MeanFrame(runtime, drawn.window(), 5);
        empty = MeanFrame(runtime, drawn.window(), 20);
    }
    engine::QualitySettings::Reset();
    state.counters["frame_ms"] = station * 1000;
    state.counters["empty_frame_ms"] = empty * 1000;
    state.counters["ratio_to_empty"] = station / empty;
}

BENCHMARK(BM_FreePlayStationFrameWithTwentyWagons)->Unit(benchmark::kSecond)->Iterations(1);

// Opening the station detail panel at New York and refreshing it: level, station name, market
// update, three production cards, five delivery cards and eight upgrade previews.
void BM_StationDetailPanelRefresh(benchmark::State& state) {
    TwentyWagonGame(10);
    engine::QualitySettings::Reset();
    NuvLoadingScene::nextSceneName.clear();
    engine::Runtime runtime;
    RegisterGameScenes();
    engine::SceneManager::LoadScene(kStartSceneIndex);
    for (int frames = 0; !railmoor::DepartureTakesPresses() && frames < 2000; ++frames)
        runtime.Frame(1.0 / 30);
    auto* hub = engine::FindObjectOfType<MiniMapMenuManager>();
    auto* detail = engine::FindObjectOfType<MiniMapDetailShowBehaviour>();
    if (!hub || !detail) {
        state.SkipWithError("no station detail panel in the scene");
        return;
    }
    hub->OnMiniMapDetailShowOutside(Cities::New_York);
    for (auto _ : state)
        detail->ShowUpdateDetail();
}

BENCHMARK(BM_StationDetailPanelRefresh)->Unit(benchmark::kMicrosecond);

// One departure from New York drawn offscreen at 1280x720: the mean frame over the departure's
// first seconds, with all twenty wagons playing their loading scenes under the camera's flight
// along the convoy, against the same departure with the wagons empty.
void BM_DepartureWithTwentyLoadingScenes(benchmark::State& state) {
    constexpr int kFrames = 240;
    double loaded = 0, empty = 0;
    for (auto _ : state)
        for (float load : {10.0f, 0.0f}) {
            TwentyWagonGame(load);
            DrawnGame game;
            if (!game.Started()) {
                state.SkipWithError(game.FailureText());
                return;
            }
            engine::FindObjectOfType<DeppartButton>()->OnDepart();
            (load > 0 ? loaded : empty) = MeanFrame(game.runtime, game.window(), kFrames);
        }
    state.counters["frame_ms_loading_scenes"] = loaded * 1000;
    state.counters["frame_ms_empty_wagons"] = empty * 1000;
    state.counters["ratio"] = loaded / empty;
}

BENCHMARK(BM_DepartureWithTwentyLoadingScenes)->Unit(benchmark::kSecond)->Iterations(1);

// The free-play station at one camera, drawn offscreen at 1280x720: noon against midnight (the
// headlight and the lit windows on, stars out), and heavy rain under overcast cloud against the
// clear noon.
void BM_FreePlayFrameByHourAndWeather(benchmark::State& state) {
    std::map<std::string, double> ms;
    int drops = 0, lights = 0;
    for (auto _ : state) {
        engine::prefs::OpenInMemory();
        DrawnGame game;
        auto* sky = engine::FindObjectOfType<engine::Sky>();
        auto* weather = engine::FindObjectOfType<WeatherController>();
        if (!game.Started() || !sky || !weather) {
            state.SkipWithError("no sky or weather in the free-play scene");
            return;
        }
        sky->cycle.dayLengthMinutes = 0;  // the hour stands while it is measured
        struct Case {
            const char* name;
            float hour;
            WeatherType type;
        };
        // In turns, three rounds, the best of each kept: the machine's other work comes and
        // goes over a run this long.
        for (int round = 0; round < 3; ++round)
            for (Case c :
                 {Case{"noon_ms", 12, WeatherType::sun}, Case{"midnight_ms", 0, WeatherType::sun},
                  Case{"heavy_rain_ms", 12, WeatherType::heavyRain}}) {
                sky->cycle.SetHour(c.hour);
                weather->CreateWeather(c.type);
                sky->weather.SetCloudCover(c.type == WeatherType::sun
                                               ? engine::CloudCover::None
                                               : engine::CloudCover::Overcast);
                sky->weather.Settle();
                MeanFrame(game.runtime, game.window(), 90);  // the rain fills its box, lamps switch
                double frame = MeanFrame(game.runtime, game.window(), 20) * 1000;
                ms[c.name] = round == 0 ? frame : std::min(ms[c.name], frame);
                if (c.type == WeatherType::heavyRain)
                    drops = engine::RenderStats::last().particles;
                if (c.hour == 0) {
                    lights = 0;
                    for (const engine::Light* light : engine::Light::allLights())
                        lights += light->type == engine::LightType::Directional ? 0 : 1;
                }
            }
    }
    state.SetLabel("quality " + std::to_string(engine::QualitySettings::GetQualityLevel()));
    engine::QualitySettings::Reset();
    for (const auto& [name, value] : ms)
        state.counters[name] = value;
    state.counters["midnight_to_noon"] = ms["midnight_ms"] / ms["noon_ms"];
    state.counters["rain_to_none"] = ms["heavy_rain_ms"] / ms["noon_ms"];
    state.counters["lamps_at_midnight"] = lights;
    state.counters["particles_in_rain"] = drops;
}

BENCHMARK(BM_FreePlayFrameByHourAndWeather)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
