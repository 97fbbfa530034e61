#pragma once
// The mean time of `frames` frames drawn offscreen, each waited for until the picture is done.
#include <epoxy/gl.h>

#include <chrono>

#include "engine/core/runtime.h"
#include "engine/platform/game_loop.h"
#include "engine/platform/window.h"

namespace bench_support {

inline double MeanFrame(engine::Runtime& runtime, engine::Window& window, int frames) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        engine::RunLoop(runtime, &window, 1, engine::Pacing::FixedSteps);
        glFinish();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

}  // namespace bench_support
