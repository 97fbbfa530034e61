// The preferences store on a real file: the per-frame write and read, and Save after a batch.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/scratch_store.h"
#include "engine/prefs/preferences.h"

namespace prefs = engine::prefs;

namespace {

// About the size of a saved game: economy, convoys, wallet, achievements, camera poses.
void FillSavedGame() {
    for (int i = 0; i < 400; ++i)
        prefs::SetFloat("Corvane_Railmoor_2016-Stock-" + std::to_string(i),
                        static_cast<float>(i) * 0.5f);
    prefs::Save();
}

// A camera pose component writes its floats every frame; each write here is a new value.
void BM_SetFloat(benchmark::State& state) {
    bench_support::ScratchStore store;
    FillSavedGame();
    float value = 0.0f;
    for (auto _ : state) {
        prefs::SetFloat("ScreenshotCamera-posX", value);
        value += 0.25f;
    }
    prefs::Save();
}
BENCHMARK(BM_SetFloat);

void BM_GetFloat(benchmark::State& state) {
    bench_support::ScratchStore store;
    FillSavedGame();
    prefs::SetFloat("INAPP_PURCHASED_CASH", 1250.0f);
    for (auto _ : state)
        benchmark::DoNotOptimize(prefs::GetFloat("INAPP_PURCHASED_CASH"));
}
BENCHMARK(BM_GetFloat);

// The time of the Save alone, after the given number of changed keys.
void BM_SaveAfterBatch(benchmark::State& state) {
    bench_support::ScratchStore store;
    FillSavedGame();
    std::vector<std::string> keys;
    for (int64_t i = 0; i < state.range(0); ++i)
        keys.push_back("Corvane_Railmoor_2016-Stock-" + std::to_string(i));
    float round = 0.0f;
    for (auto _ : state) {
        state.PauseTiming();
        round += 1.0f;
        for (const std::string& key : keys)
            prefs::SetFloat(key, round);
        state.ResumeTiming();
        prefs::Save();
    }
}
BENCHMARK(BM_SaveAfterBatch)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
