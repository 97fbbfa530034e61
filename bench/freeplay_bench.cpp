// Free play as a whole: how much faster than real time the autopilot drives a leg with a
// twenty-wagon convoy headless, and how long the game takes from its start scene to the first
// frame in which the free-play scene's departure button can be pressed, drawn offscreen.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <sstream>

#include "content/free_play/autopilot_session.h"
#include "content/start/game_scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/platform/game_loop.h"
#include "engine/platform/renderer.h"
#include "engine/platform/ui_layer.h"
#include "engine/platform/window.h"
#include "engine/prefs/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_stats.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/convoy_manager.h"
#include "game/menus/deppart_button.h"
#include "game/track/vort_train_engine.h"
#include "toolkit/nuv_loading_scene.h"
#include "toolkit/pref_keys.h"

namespace {

using namespace railmoor;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// A saved game whose selected train is the Vortan with all twenty slots coupled.
void TwentyWagonGame() {
    engine::prefs::OpenInMemory();
    ConvoyManager convoys;
    convoys.SelectedTrainIndex = static_cast<int32_t>(Train::TrainModels::VORTAN);
    const Wagon::WagonModels mix[] = {Wagon::WagonModels::People_50, Wagon::WagonModels::Coal_Wagon,
                                      Wagon::WagonModels::Tank_Wagon,
                                      Wagon::WagonModels::Wood_Logs_Wagon,
                                      Wagon::WagonModels::Livestock_Wagon};
    std::vector<Wagon>& slots = convoys.SelectedTrain().WagonAttachedList;
    for (size_t i = 0; i < slots.size(); ++i)
        slots[i] = Wagon(mix[i % 5], 0);
    engine::prefs::SetString(keys::kConvoyManager, convoys.ToJson());
    engine::prefs::SetString(keys::kLastConvoy, "VORTAN");
}

void BM_AutopilotLegWithTwentyWagons(benchmark::State& state) {
    double game = 0, real = 0;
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
        if (RunAutopilot(runtime, {1, "", 1800, {}}, out) != 0) {
            state.SkipWithError("the autopilot did not finish its leg");
            return;
        }
        real += Seconds(start);
        game += engine::Time::time();
        auto* locomotive = engine::FindObjectOfType<VortTrainEngine>();
        wagons = locomotive ? locomotive->convoy.size() : 0;
    }
    // Cars coupled behind the locomotive: the twenty wagons and the Vortan's tender.
    state.counters["cars"] = static_cast<double>(wagons);
    state.counters["game_seconds_per_real_second"] = game / real;
    state.counters["game_seconds"] = game / static_cast<double>(state.iterations());
}

BENCHMARK(BM_AutopilotLegWithTwentyWagons)->Unit(benchmark::kSecond)->Iterations(2);

// The departure button answers a press at its centre.
bool Interactive() {
    auto* departure = engine::FindObjectOfType<DeppartButton>();
    if (!departure)
        return false;
    engine::Vector2 centre =
        engine::RectTransform::Of(departure->gameObject()).ScreenBounds().center();
    for (engine::GameObject* hit = engine::EventSystem::RaycastTop(centre); hit;
         hit = hit->transform().parent() ? &hit->transform().parent()->gameObject() : nullptr)
        if (hit == &departure->gameObject())
            return true;
    return false;
}

void BM_StartToFirstInteractiveFrame(benchmark::State& state) {
    engine::WindowOptions options;
    options.offscreen = true;
    options.width = 1280;
    options.height = 720;
    auto window = engine::Window::Create(options);
    if (!window) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        engine::prefs::OpenInMemory();
        engine::QualitySettings::Reset();
        NuvLoadingScene::nextSceneName.clear();
        engine::Runtime runtime;
        engine::Renderer renderer;
        if (!renderer.Initialize()) {
            state.SkipWithError("renderer programs do not build");
            return;
        }
        renderer.Attach(runtime);
        engine::platform::UiLayer ui(*window);
        RegisterGameScenes();
        engine::SceneManager::LoadScene(kStartSceneIndex);
        frames = 0;
        while (!Interactive() && frames < 2000) {
            engine::RunLoop(runtime, window.get(), 1, engine::Pacing::FixedSteps);
            ++frames;
        }
        renderer.Detach();
    }
    state.counters["frames"] = frames;
}

BENCHMARK(BM_StartToFirstInteractiveFrame)->Unit(benchmark::kSecond)->Iterations(1);

// Mean frame time over `frames` frames, each waited for until drawn.
double MeanFrame(engine::Runtime& runtime, engine::Window& window, int frames) {
    auto start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        engine::RunLoop(runtime, &window, 1, engine::Pacing::FixedSteps);
        glFinish();
    }
    return Seconds(start) / frames;
}

// The free-play station with the Vortan and twenty wagons, drawn offscreen at 1280x720 at the
// level the game picks on this machine, against an empty scene (sky only) at the same level.
void BM_FreePlayStationFrameWithTwentyWagons(benchmark::State& state) {
    engine::WindowOptions options;
    options.offscreen = true;
    options.width = 1280;
    options.height = 720;
    auto window = engine::Window::Create(options);
    if (!window) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    double station = 0;
    for (auto _ : state) {
        TwentyWagonGame();
        engine::QualitySettings::Reset();
        NuvLoadingScene::nextSceneName.clear();
        engine::Runtime runtime;
        engine::Renderer renderer;
        if (!renderer.Initialize()) {
            state.SkipWithError("renderer programs do not build");
            return;
        }
        renderer.Attach(runtime);
        engine::platform::UiLayer ui(*window);
        RegisterGameScenes();
        engine::SceneManager::LoadScene(kStartSceneIndex);
        for (int frames = 0; !Interactive() && frames < 2000; ++frames)
            engine::RunLoop(runtime, window.get(), 1, engine::Pacing::FixedSteps);
        MeanFrame(runtime, *window, 10);
        station = MeanFrame(runtime, *window, 20);
        state.counters["draw_calls"] = engine::RenderStats::last().drawCalls;
        state.counters["triangles"] = engine::RenderStats::last().triangles;
        renderer.Detach();
    }
    state.SetLabel("quality " + std::to_string(engine::QualitySettings::GetQualityLevel()));
    double empty = 0;
    {
        engine::Runtime runtime;
        engine::Renderer renderer;
        renderer.Initialize();
        renderer.Attach(runtime);
        engine::RenderSettings::Reset();
        engine::CreateGameObject("Camera")->AddComponent<engine::Camera>();
        MeanFrame(runtime, *window, 5);
        empty = MeanFrame(runtime, *window, 20);
        renderer.Detach();
    }
    engine::QualitySettings::Reset();
    state.counters["frame_ms"] = station * 1000;
    state.counters["empty_frame_ms"] = empty * 1000;
    state.counters["ratio_to_empty"] = station / empty;
}

BENCHMARK(BM_FreePlayStationFrameWithTwentyWagons)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
