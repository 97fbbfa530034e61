// Placing a mission route: the travel planner does it on every browse of a route, so the whole
// of SetMissionParams (the spawn-point set read and built, the old convoy destroyed, the
// locomotive and twenty wagons instantiated and coupled on the track path, each vehicle moved
// to its spawn point) must stay well inside a frame.
#include <benchmark/benchmark.h>

#include "content/free_play/free_play_world.h"
#include "content/register_content.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/prefs/preferences.h"
#include "game/missions/convoy_spawner.h"

namespace {

void BM_SetMissionParamsTwentyWagons(benchmark::State& state) {
    engine::prefs::OpenInMemory();
    engine::Runtime runtime;
    railmoor::RegisterContent();
    auto world = railmoor::PackagedFreePlayWorld();
    auto* spawner =
        engine::CreateGameObject("ConvoySpawner")->AddComponent<railmoor::ConvoySpawner>();
    spawner->waypoints = &world->path;
    const std::vector<int32_t> stations{4, 5, 6};
    const std::vector<bool> stops{true, false, true};
    // The first placement builds the convoy's shared meshes.
    railmoor::ConvoySpawner::SetMissionParams(stations, stops, railmoor::ConvoyNames::CONVOY_VORTAN,
                                              true);
    for (auto _ : state) {
        const bool placed = railmoor::ConvoySpawner::SetMissionParams(
            stations, stops, railmoor::ConvoyNames::CONVOY_VORTAN, true);
        benchmark::DoNotOptimize(placed);
        // The replaced convoy goes at the end of the frame, as in the menu.
        runtime.Frame(0);
    }
    state.counters["vehicles"] = static_cast<double>(spawner->convoy->transform().childCount());
}
BENCHMARK(BM_SetMissionParamsTwentyWagons)->Unit(benchmark::kMillisecond);

}  // namespace
