// Building the rolling stock: a station spawn instantiates a locomotive and up to twenty wagons
// at once, so a template must be quick once its model's meshes exist. Counters report each
// body's size, which the renderer pays for every frame on a phone.
#include <benchmark/benchmark.h>

#include <string>

#include "content/register_content.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/templates.h"
#include "game/data/train.h"
#include "game/data/wagon.h"

namespace {

// Every triangle drawn for one instance: the body, its glass and lamps, wheels and the rest.
double Triangles(const engine::GameObject& root) {
    double triangles = 0;
    for (auto* r : root.GetComponentsInChildren<engine::MeshRenderer>(true))
        triangles += static_cast<double>(r->mesh->triangleCount());
    return triangles;
}

void Instantiate(benchmark::State& state, const std::string& path) {
    engine::Runtime runtime;
    railmoor::RegisterContent();
    engine::GameObject* warm = engine::Templates::Instantiate(path);  // builds the shared meshes
    state.counters["triangles"] = Triangles(*warm);
    state.counters["renderers"] =
        static_cast<double>(warm->GetComponentsInChildren<engine::MeshRenderer>(true).size());
    for (auto _ : state) {
        engine::GameObject* instance = engine::Templates::Instantiate(path);
        benchmark::DoNotOptimize(instance);
        engine::DestroyImmediate(instance);
    }
}

void BM_InstantiateLocomotive(benchmark::State& state) {
    auto model = static_cast<railmoor::Train::TrainModels>(state.range(0));
    Instantiate(state, railmoor::Train(model).trainPrefabName);
}
BENCHMARK(BM_InstantiateLocomotive)->DenseRange(0, 9);

void BM_InstantiateWagon(benchmark::State& state) {
    auto model = static_cast<railmoor::Wagon::WagonModels>(state.range(0));
    Instantiate(state, railmoor::Wagon(model, 0).prefabName);
}
BENCHMARK(BM_InstantiateWagon)->DenseRange(1, 15);

}  // namespace
