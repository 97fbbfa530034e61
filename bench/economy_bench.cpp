// The economy's costly moments: reading the balancing table at scene start, saving and reading
// back a full economy (twelve cities at the highest level), and one market update over all of
// its productions.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/scratch_store.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/prefs/preferences.h"
#include "game/economy/citie_manager.h"
#include "game/economy/mini_map_train_manager.h"
#include "game/economy/update_status_event.h"
#include "toolkit/nuv_tools.h"

namespace {

using namespace railmoor;

class FullEconomy {
  public:
    FullEconomy() {
        engine::prefs::OpenInMemory();
        RegisterNuvToolsTemplate();
        for (int32_t c = 0; c < kCityColumns; ++c)
            engine::CreateGameObject("Station")->AddComponent<CitieManager>()->citie =
                static_cast<Cities>(c);
        holder = std::make_unique<MiniMapTrainManager>();
        holder->cities.clear();
        for (int32_t c = 0; c < kCityColumns; ++c)
            holder->cities.emplace_back(static_cast<Cities>(c))
                .LoadStatus(kMaxCityLevel, 10, 20, 30);
    }
    ~FullEconomy() { holder.reset(); }

    engine::Runtime runtime;
    std::unique_ptr<MiniMapTrainManager> holder;
};

void BM_LoadBalancingData(benchmark::State& state) {
    FullEconomy economy;
    for (auto _ : state)
        benchmark::DoNotOptimize(MiniMapTrainManager::LoadBalancingData());
}
BENCHMARK(BM_LoadBalancingData);

// Saved as the game saves it: into the store file, flushed.
void BM_SaveStateFullEconomy(benchmark::State& state) {
    FullEconomy economy;
    bench_support::ScratchStore store("economy");
    for (auto _ : state) {
        economy.holder->SaveState();
        engine::prefs::Save();
    }
}
BENCHMARK(BM_SaveStateFullEconomy);

void BM_LoadStateFullEconomy(benchmark::State& state) {
    FullEconomy economy;
    economy.holder->SaveState();
    for (auto _ : state) {
        economy.holder->cities.clear();
        economy.holder->LoadState();
        benchmark::DoNotOptimize(economy.holder->cities.data());
    }
}
BENCHMARK(BM_LoadStateFullEconomy);

void BM_MarketUpdateFullEconomy(benchmark::State& state) {
    FullEconomy economy;
    for (auto _ : state)
        UpdateStatusEvent::UpdateStatus();
    state.SetItemsProcessed(state.iterations() *
                            static_cast<int64_t>(UpdateStatusEvent::updateScheduled.size()));
}
BENCHMARK(BM_MarketUpdateFullEconomy);

}  // namespace
