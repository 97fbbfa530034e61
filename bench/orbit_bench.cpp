// One frame of the free orbit camera while a finger drags it, and while two fingers pinch it.
#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/cameras/nuv_mouse_orbit_vort.h"

namespace {

namespace Input = engine::Input;

void BM_MouseOrbitFrame(benchmark::State& state) {
    const bool pinch = state.range(0) == 1;
    engine::Runtime runtime;
    // Touches are set through static calls, not through the Runtime, so they are released here and
    // again at the end to keep one case's fingers out of the next.
    Input::ReleaseAll();
    engine::GameObject* subject = engine::CreateGameObject("Subject");
    engine::GameObject* eye = engine::CreateGameObject("Main Camera");
    eye->AddComponent<engine::Camera>();
    auto* orbit = eye->AddComponent<railmoor::NuvMouseOrbitVort>();
    orbit->myTarget = &subject->transform();
    orbit->OrbitFrom({10, 8, -20});
    runtime.Frame(0);
    // Finger 0 goes down in a frame of its own, so its Moved touches in the loop continue a press
    // that has begun.
    Input::SetTouches({{0, {300, 300}, {}, Input::TouchPhase::Began}});
    runtime.Frame(1.0 / 60);
    float x = 300;
    for (auto _ : state) {
        // Keeps the position in step with the delta of 1 sent with it. In a pinch the fingers are
        // first at 301 and 599, 298 apart, and close by 2 a frame until they meet at 450.
        x += 1;
        if (pinch)
            Input::SetTouches({{0, {x, 300}, {1, 0}, Input::TouchPhase::Moved},
                               {1, {900 - x, 300}, {-1, 0}, Input::TouchPhase::Moved}});
        else
            Input::SetTouches({{0, {x, 300}, {1, 0}, Input::TouchPhase::Moved}});
        runtime.Frame(1.0 / 60);
    }
    benchmark::DoNotOptimize(orbit->CameraAngleX);
    Input::ReleaseAll();
}
BENCHMARK(BM_MouseOrbitFrame)->Arg(0)->Arg(1)->ArgName("pinch");

}  // namespace
