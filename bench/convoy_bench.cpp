// Writing and reading the stored convoy status, which happens on every load, delivery and
// wagon change.
#include <benchmark/benchmark.h>

#include "game/economy/convoy_manager.h"

namespace {

using railmoor::ConvoyManager;
using railmoor::Wagon;

// Every slot of every train filled with a loaded wagon: the longest text the game stores.
ConvoyManager FullConvoys() {
    ConvoyManager manager;
    int32_t next = 1;
    for (railmoor::Train& train : manager.purchasedTrains) {
        for (Wagon& wagon : train.WagonAttachedList) {
            wagon = Wagon(static_cast<Wagon::WagonModels>(next), 10.25f);
            next = next % 15 + 1;
        }
    }
    manager.wagonParking.fill(5);
    return manager;
}

void BM_ConvoyStatusWrite(benchmark::State& state) {
    ConvoyManager manager = FullConvoys();
    for (auto _ : state)
        benchmark::DoNotOptimize(manager.ToJson());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(manager.ToJson().size()));
}
BENCHMARK(BM_ConvoyStatusWrite);

void BM_ConvoyStatusRead(benchmark::State& state) {
    std::string text = FullConvoys().ToJson();
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvoyManager::FromJson(text));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ConvoyStatusRead);

}  // namespace
