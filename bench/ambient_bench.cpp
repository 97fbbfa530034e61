// One physics step of 50 ambient followers walking and driving their waypoint loops, with the
// frame around it: the cost the station towns' life adds to every step. Argument 1 puts a camera
// among them in a scene that is drawn, so the walkers take the full step and work out their
// gait; with 0 (as headless) they cruise.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "content/scenery/ambient_life.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_stats.h"
#include "game/world/npc_path.h"

namespace {

void BM_AmbientFollowersStep(benchmark::State& state) {
    engine::Runtime runtime;
    railmoor::scenery::RegisterAmbientTemplates();
    engine::GameObject* town = engine::CreateGameObject("Town");
    // Five loops of 40 m squares with a pause point each, ten followers on each loop.
    const std::array<railmoor::scenery::LoopPoint, 4> square{{
        {{0, 0, 0}},
        {{40, 0, 0}, 2},
        {{40, 0, 40}},
        {{0, 0, 40}},
    }};
    for (int loop = 0; loop < 5; ++loop) {
        railmoor::NPCPath& path =
            railmoor::scenery::AddLoop(town->transform(), "Loop" + std::to_string(loop), square);
        for (int i = 0; i < 10; ++i)
            railmoor::scenery::AddFollower(
                path, {loop == 0 ? "Ambient/Car0" : "Ambient/Person" + std::to_string(i % 5),
                       loop == 0 ? 7.0f : 1.3f, i % 2 == 1, static_cast<float>(i) / 10.0f});
    }
    const bool drawn = state.range(0) == 1;
    if (drawn)
        engine::CreateGameObject("Camera")->AddComponent<engine::Camera>();
    // As though a renderer had drawn the frame before.
    auto frame = [drawn, &runtime] {
        if (drawn)
            engine::RenderStats::last().drawnFrame = engine::Time::frameCount();
        runtime.Frame(0.02);
    };
    frame();  // the followers start
    for (auto _ : state)
        frame();  // exactly one physics step
    engine::RenderStats::last().drawnFrame = -1;
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_AmbientFollowersStep)->Arg(0)->Arg(1);

}  // namespace
