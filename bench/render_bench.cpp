// Frame time of a scene of many boxes drawn offscreen at 1280x720, against an empty scene timed
// in the same run, with the renderer's draw calls and triangles as counters.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <memory>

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

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

// One frame, waited for until the picture is finished.
double TimedFrame(Runtime& runtime, Window& window) {
    auto start = Clock::now();
    RunLoop(runtime, &window, 1, Pacing::FixedSteps);
    // OpenGL calls may return before their work is done; without this wait the clock could stop
    // while the frame was still being drawn.
    glFinish();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The result is in seconds. The frame count must be above zero, since 0 would divide zero by zero
// and give NaN.
double MeanFrame(Runtime& runtime, Window& window, int frames) {
    double total = 0;
    for (int i = 0; i < frames; ++i)
        total += TimedFrame(runtime, window);
    return total / frames;
}

void BM_ManyBoxes(benchmark::State& state) {
    Runtime runtime;
    DrawnWindow view(runtime, {1280, 720, true, false});
    if (!view.ready()) {
        state.SkipWithError(view.failureText());
        return;
    }
    Window& window = view.window();
    // A stated level with shadows, whatever the cases before this one left in force.
    QualitySettings::SetQualityLevel(3);
    RenderSettings::Reset();
    RenderSettings::current().fog = true;
    auto* sun = CreateGameObject("Sun")->AddComponent<Light>();
    sun->type = LightType::Directional;
    sun->shadows = true;
    sun->transform().SetEulerAngles({45, 30, 0});
    auto* camera = CreateGameObject("Camera")->AddComponent<Camera>();
    camera->transform().SetPosition({0, 30, -60});
    camera->transform().LookAt({0, 0, 60});

    MeanFrame(runtime, window, 3);  // warm: programs, buffers
    // The baseline already has the sun, shadows, fog and camera, and must be taken before any box
    // exists, so that the ratio shows what the boxes add.
    double empty = MeanFrame(runtime, window, 20);

    const int side = static_cast<int>(state.range(0));
    auto box = MeshBuilder::Box(Vector3::one);
    for (int x = 0; x < side; ++x) {
        for (int z = 0; z < side; ++z) {
            auto* object = CreateGameObject("Box");
            // Boxes stand 3 apart, spread about x = 0 and running away from the camera along z:
            // with side 20, x goes from -30 to 27 and z from 0 to 57.
            object->transform().SetPosition(
                {(static_cast<float>(x) - static_cast<float>(side) / 2) * 3, 0.5f,
                 static_cast<float>(z) * 3});
            Material m;
            // The larger side, 45, reaches 90 + 44 * 3 = 222, which fits a byte; a side above 56
            // would wrap the colour round.
            m.color = Color::FromRgba8(static_cast<uint8_t>(90 + x * 3), 120,
                                       static_cast<uint8_t>(90 + z * 3));
            object->AddComponent<MeshRenderer>(box, m);
        }
    }
    MeanFrame(runtime, window, 3);

    double busy = 0;
    for (auto _ : state)
        busy += TimedFrame(runtime, window);
    const RenderStats& stats = RenderStats::last();
    // Mean busy frame over mean empty frame: 0.6 s over 30 iterations is 0.02 s, which against an
    // empty frame of 0.005 s gives 4.
    state.counters["ratio_to_empty"] = busy / static_cast<double>(state.iterations()) / empty;
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    state.counters["boxes"] = side * side;
    // The level set above would otherwise stay in force for later cases; the early return needs no
    // reset, as it comes before the level is set.
    QualitySettings::Reset();
}

BENCHMARK(BM_ManyBoxes)->Arg(20)->Arg(45)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
