// Track path costs: the cursor every vehicle moves each physics step, snapping a spawn point
// onto the packaged line, and the builder's whole walk along the packaged line's corridor.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/physics/physics.h"
#include "game/track/curve_complexity.h"
#include "game/track/path_cursor.h"
#include "game/track/track_path_source.h"
#include "game/world/railway_corridor.h"
#include "game/world/railway_world.h"

namespace {

using railmoor::TrainPath;

// 20000 raw-sized segments of 0.8 m: the longest path the builder can make.
TrainPath ShortSegments() {
    TrainPath path(20000);
    for (std::size_t i = 0; i < path.size(); ++i) {
        path[i].position = {0, 0, 0.8f * static_cast<float>(i)};
        path[i].distance = 0.8f;
    }
    return path;
}

// One physics step of a fast train (0.5 m) and a jump of 40 m, fifty segments at once.
void BM_CursorAdvance(benchmark::State& state) {
    TrainPath path = ShortSegments();
    railmoor::PathCursor cursor;
    const float delta = static_cast<float>(state.range(0)) / 10;
    for (auto _ : state) {
        cursor.Advance(path, delta);
        benchmark::DoNotOptimize(cursor);
    }
}
BENCHMARK(BM_CursorAdvance)->Arg(5)->Arg(400);

void BM_SnapToPackagedLine(benchmark::State& state) {
    TrainPath path = railmoor::LoadTrackPath();
    std::string error;
    auto world = railmoor::LoadRailwayWorld(error);
    if (path.empty() || !world) {
        state.SkipWithError("the packaged line does not load");
        return;
    }
    const engine::Vector3 spawn = world->layout.stations.back().convoyPoint;
    for (auto _ : state) {
        engine::Vector3 point = spawn;
        float distance = 0;
        benchmark::DoNotOptimize(railmoor::CurveComplexity::SnapToPath(path, point, distance));
    }
}
BENCHMARK(BM_SnapToPackagedLine);

// The walk, smoothing and zones over a corridor laid along the packaged path.
void BM_BuildPackagedLine(benchmark::State& state) {
    TrainPath packaged = railmoor::LoadTrackPath();
    std::string error;
    auto world = railmoor::LoadRailwayWorld(error);
    if (packaged.empty() || !world) {
        state.SkipWithError("the packaged line does not load");
        return;
    }
    std::vector<engine::Vector3> centre;
    for (const railmoor::TrainPathItem& item : packaged)
        centre.push_back(item.position + engine::Vector3::down * 0.7f);
    std::vector<std::pair<engine::Vector3, engine::Vector3>> markers(12);
    for (const railmoor::RailwayStation& station : world->layout.stations)
        markers[static_cast<std::size_t>(station.city)] = {station.platformStart,
                                                           station.platformEnd};
    const railmoor::RailwayLayout& layout = world->layout;
    // Each run walks a fresh scene; making and clearing it is not timed.
    std::optional<engine::Runtime> runtime;
    std::size_t samples = 0;
    for (auto _ : state) {
        state.PauseTiming();
        runtime.reset();
        runtime.emplace();
        engine::GameObject* points = railmoor::BuildRailwayCorridor(centre, markers);
        engine::Physics::SyncTransforms();
        state.ResumeTiming();
        TrainPath path = railmoor::BuildTrackPath(
            layout.spawnPosition, layout.spawnRotation * engine::Vector3::forward, points);
        samples = path.size();
    }
    state.counters["samples"] = static_cast<double>(samples);
}
BENCHMARK(BM_BuildPackagedLine)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
