// Cost of the UI per frame: laying out and batching a menu-sized tree of panels, images and
// texts, a pointer move over it (layout and hit test), and rebuilding a bitmap-font gauge text.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw.h"
#include "toolkit/bitmap_font.h"

namespace {

using namespace engine;

// `panels` columns of 20 rows; every fifth row carries a label.
void BuildMenu(int panels) {
    // A fixed screen size gives the canvas scaler the same input on whatever machine runs the
    // benchmark.
    Screen::Report(1920, 1080, 96);
    GameObject* canvas = CreateGameObject("Menu");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    for (int p = 0; p < panels; ++p) {
        GameObject* panel = CreateGameObject("Panel", &canvas->transform());
        RectTransform::Of(*panel).SetSizeDelta({400, 400});
        panel->AddComponent<Image>();
        panel->AddComponent<VerticalLayoutGroup>();
        for (int i = 0; i < 20; ++i) {
            GameObject* row = CreateGameObject("Row", &panel->transform());
            RectTransform::Of(*row);
            row->AddComponent<Image>();
            // Rows 0, 5, 10 and 15 pass this test, four labels a panel: with 5 panels the menu
            // holds 5 panel images, 100 row images and 20 texts.
            if (i % 5 != 0)
                continue;
            GameObject* label = CreateGameObject("Label", &row->transform());
            RectTransform::Of(*label).Stretch();
            label->AddComponent<Text>()->text = "Coal " + std::to_string(100 * i) + " t";
        }
    }
}

void BM_UiDrawList(benchmark::State& state) {
    Runtime runtime;
    BuildMenu(static_cast<int>(state.range(0)));
    // One list serves the whole run, so the counters read after the loop describe its last build.
    UiDrawList list;
    for (auto _ : state) {
        BuildUiDrawList(list);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.counters["vertices"] = static_cast<double>(list.vertices().size());
    state.counters["batches"] = static_cast<double>(list.commands().size());
}
BENCHMARK(BM_UiDrawList)->Arg(5)->Arg(20);

void BM_UiPointerMove(benchmark::State& state) {
    Runtime runtime;
    // The event system is reached through static calls and does not belong to the local runtime,
    // so it is reset both before and after the run.
    EventSystem::Reset();
    BuildMenu(static_cast<int>(state.range(0)));
    float x = 0;
    for (auto _ : state) {
        // The pointer sweeps right 7 pixels at a time: 1897 still steps to 1904, which is over
        // 1900 and wraps to 0, so it stays inside the 1920 wide screen.
        x = x > 1900 ? 0 : x + 7;
        EventSystem::PointerMove(EventSystem::kMouse, {x, 540});
    }
    EventSystem::Reset();
}
BENCHMARK(BM_UiPointerMove)->Arg(5)->Arg(20);

void BM_BitmapFontSpeedText(benchmark::State& state) {
    Runtime runtime;
    GameObject* canvas = CreateGameObject("Hud");
    canvas->AddComponent<Canvas>();
    auto* speed = CreateGameObject("TextSpeedometer", &canvas->transform())
                      ->AddComponent<railmoor::UIBitmapFont>();
    int kmh = 0;
    for (auto _ : state) {
        // 7 and 320 share no factor, so the number differs on every iteration and runs through all
        // 320 values, one to three digits long, before it repeats.
        kmh = (kmh + 7) % 320;
        speed->SetText(std::to_string(kmh));
        canvas->GetComponent<Canvas>()->UpdateLayout();
        // Rows are destroyed at the end of the frame.
        runtime.Frame(1.0 / 60);
    }
}
BENCHMARK(BM_BitmapFontSpeedText);

}  // namespace
