// Frame time of a station view with a 20-wagon convoy at 1280x720 offscreen, as a ratio to the
// frame time of an empty scene in the same run, with draw calls and triangles per frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/frame_timing.h"
#include "content/parts/track_piece.h"
#include "content/preview_track.h"
#include "content/register_content.h"
#include "content/stations/station_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/platform/drawn_window.h"
#include "engine/platform/game_loop.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_stats.h"
#include "engine/resources/templates.h"
#include "game/data/train.h"
#include "game/track/convoy_assembly.h"
#include "game/track/vort_train_engine.h"
#include "toolkit/nuv_loading_scene.h"

namespace {

using namespace engine;
using namespace railmoor;

using bench_support::MeanFrame;

void SkyAndCamera() {
    RenderSettings::Reset();
    RenderSettings::current().fog = true;
    auto* sun = CreateGameObject("Sun")->AddComponent<Light>();
    sun->type = LightType::Directional;
    sun->shadows = true;
    sun->transform().SetEulerAngles({40, 35, 0});
    RenderSettings::current().sun = sun;
    GameObject* eye = CreateGameObject("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({-28, 14, 60});
    eye->transform().LookAt({0, 2, 160});
    eye->AddComponent<Camera>();
}

// The station of a forest city with the Vortan and twenty coupled wagons standing at it.
void StationWithConvoy(TrainPath& path) {
    const int samples = 600;
    Vector3 start{0, 0, 0};
    path = StraightTrack(start, samples, 1);
    parts::AddStraightTrack(nullptr, start, static_cast<float>(samples));
    stations::AddStation(Cities::Chicago, CityAnbient::florest, {0, 0, 200}, Quaternion::identity);
    GameObject* ground = CreateGameObject("Ground");
    ground->transform().SetPosition({0, -parts::kRailTopOverGround, 250});
    Material grass;
    grass.color = Color::FromRgba8(92, 112, 66);
    ground->AddComponent<MeshRenderer>(MeshBuilder::Plane(1200, 1200, 8, 8), grass);

    GameObject* convoy = Templates::Instantiate(Train(Train::TrainModels::VORTAN).trainPrefabName);
    GameObject& loco = convoy->transform().GetChild(0)->gameObject();
    auto* engine = loco.GetComponent<VortTrainEngine>();
    const int front = samples - 20;
    engine->waypoints = &path;
    engine->SetWaypointIndex(front);
    loco.transform().SetPosition(path[static_cast<size_t>(front)].position);
    std::vector<Wagon> wagons;
    const Wagon::WagonModels mix[] = {Wagon::WagonModels::People_50, Wagon::WagonModels::Coal_Wagon,
                                      Wagon::WagonModels::Tank_Wagon,
                                      Wagon::WagonModels::Wood_Logs_Wagon,
                                      Wagon::WagonModels::Livestock_Wagon};
    for (int i = 0; i < 20; ++i)
        wagons.emplace_back(mix[i % 5], 0);
    engine->convoy = InstantiateWagons(convoy->transform(), loco, wagons, path, 0.4f, false);
}

constexpr int kGamesChoice = -1;

// Every case draws at a stated level, whatever the cases before it left behind.
void UseQualityLevel(int level) {
    QualitySettings::Reset();
    if (level == kGamesChoice) {
        NuvLoadingScene chooser;  // the loading scene's choice for this device and screen
        chooser.SelectAutomaticQuality();
    } else {
        QualitySettings::SetQualityLevel(level);
    }
}

void BM_StationViewWithTwentyWagons(benchmark::State& state) {
    Runtime runtime;
    DrawnWindow view(runtime, {1280, 720, true, false});
    if (!view.ready()) {
        state.SkipWithError(view.failureText());
        return;
    }
    Window& window = view.window();
    UseQualityLevel(static_cast<int>(state.range(0)));
    state.SetLabel("quality " + std::to_string(QualitySettings::GetQualityLevel()));
    RegisterContent();
    SkyAndCamera();
    MeanFrame(runtime, window, 3);
    double empty = MeanFrame(runtime, window, 20);

    TrainPath path;
    StationWithConvoy(path);
    MeanFrame(runtime, window, 3);
    double busy = 0;
    for (auto _ : state)
        busy += MeanFrame(runtime, window, 1);
    const RenderStats& stats = RenderStats::last();
    state.counters["ratio_to_empty"] = busy / static_cast<double>(state.iterations()) / empty;
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    QualitySettings::Reset();
}

// The level the game picks on this machine, then the level it picked before software
// renderers counted as low-end devices.
BENCHMARK(BM_StationViewWithTwentyWagons)
    ->Arg(kGamesChoice)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
