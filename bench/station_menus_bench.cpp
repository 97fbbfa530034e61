// The station's menus: opening the map view with every city and its icons, one step of the
// wagon list's slide, and the convoy rebuilt after a slot change with twenty wagons.
#include <benchmark/benchmark.h>

#include "bench/free_play_game.h"
#include "content/start/game_scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/render/quality_settings.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/menus/button_train.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/menu_controller.h"
#include "game/menus/mini_map_image_manager.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/menus/slider_zoom_controller_behaviour.h"
#include "game/menus/wagon_selector_behaviour.h"
#include "game/track/vort_train_engine.h"
#include "toolkit/nuv_loading_scene.h"

namespace {

using namespace railmoor;

constexpr double kFrame = 1.0 / 30;

// Free play headless on the twenty-wagon game, run until DEPART takes a press.
bool StartFreePlay(engine::Runtime& runtime) {
    bench_support::TwentyWagonGame(10);
    engine::QualitySettings::Reset();
    NuvLoadingScene::nextSceneName.clear();
    RegisterGameScenes();
    engine::SceneManager::LoadScene(kStartSceneIndex);
    for (int frames = 0; !railmoor::DepartureTakesPresses() && frames < 2000; ++frames)
        runtime.Frame(kFrame);
    return railmoor::DepartureTakesPresses();
}

// The map opening at its closest zoom: the twelve city buttons with their station and level
// icons and production gauges, and the frame that lays it out.
void BM_OpenMapViewWithEveryCity(benchmark::State& state) {
    engine::Runtime runtime;
    if (!StartFreePlay(runtime)) {
        state.SkipWithError("free play did not start");
        return;
    }
    auto* hub = engine::FindObjectOfType<MiniMapMenuManager>();
    auto* images = engine::FindObjectOfType<ImageMiniMapManager>(true);
    if (!hub || !hub->MapScroll || !images) {
        state.SkipWithError("no map view in the scene");
        return;
    }
    auto* zoom = hub->MapScroll->GetComponent<SliderZoomControllerBehaviour>();
    for (auto _ : state) {
        hub->SetMapOpen(true);
        if (zoom)
            zoom->ZoomToTrain();
        runtime.Frame(kFrame);
        state.PauseTiming();
        hub->SetMapOpen(false);
        runtime.Frame(kFrame);
        state.ResumeTiming();
    }
    state.counters["city_buttons"] = static_cast<double>(images->_cityButtons.size());
}

BENCHMARK(BM_OpenMapViewWithEveryCity)->Unit(benchmark::kMicrosecond);

// One frame's step of the wagon list sliding under the slot being edited.
void BM_WagonListSlideStep(benchmark::State& state) {
    engine::Runtime runtime;
    if (!StartFreePlay(runtime)) {
        state.SkipWithError("free play did not start");
        return;
    }
    auto* menus = engine::FindObjectOfType<MainMenuManager>();
    for (ButtonTrain* button : engine::FindObjectsOfType<ButtonTrain>())
        if (button->index == menus->convoyManager.SelectedTrainIndex)
            button->OnSelectTrain();
    for (int i = 0; i < 60; ++i)
        runtime.Frame(kFrame);
    auto* row = menus->WagonAttachedPanel()
                    ? menus->WagonAttachedPanel()->GetComponentInChildren<engine::ScrollRect>()
                    : nullptr;
    if (row && row->content && row->content->transform().childCount() > 0)
        menus->OnScrollWagons(&row->content->transform().GetChild(0)->gameObject());
    runtime.Frame(kFrame);
    auto* selector = engine::FindObjectOfType<WagonSelectorBehaviour>();
    if (!selector || !selector->modelList) {
        state.SkipWithError("the wagon list did not open");
        return;
    }
    // Targets far off on both sides, so that the list never arrives.
    const engine::Vector2 start = selector->modelList->anchoredPosition();
    float side = 1;
    for (auto _ : state) {
        selector->animState = 1;
        selector->sidePosition = start + engine::Vector2{side * 1e6f, 0};
        selector->Update();
        side = -side;
    }
}

BENCHMARK(BM_WagonListSlideStep)->Unit(benchmark::kMicrosecond);

// A slot change rebuilds the convoy: the Vortan, its tender and twenty wagons spawned and coupled
// on the track, and the frame that removes the old convoy.
void BM_ConvoyRebuildWithTwentyWagons(benchmark::State& state) {
    engine::Runtime runtime;
    if (!StartFreePlay(runtime)) {
        state.SkipWithError("free play did not start");
        return;
    }
    auto* menu = engine::FindObjectOfType<MenuController>();
    std::size_t cars = 0;
    for (auto _ : state) {
        menu->ToInstantiate(menu->SelectedTrain(), false);
        runtime.Frame(kFrame);
        cars = menu->Locomotive() ? menu->Locomotive()->convoy.size() : 0;
    }
    state.counters["cars"] = static_cast<double>(cars);
}

BENCHMARK(BM_ConvoyRebuildWithTwentyWagons)->Unit(benchmark::kMillisecond);

}  // namespace
