#pragma once
// What the renderer did in its last frame; read by overlays and the benchmark, and by whatever
// may skip work nobody sees.
#include <cstdint>

namespace engine {

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int visibleRenderers = 0;  // mesh renderers, instance cells and terrain chunks drawn
    int culledRenderers = 0;   // the same, thrown away by the view volume or draw distance
    int particles = 0;
    // Time::frameCount() of the frame drawn: -1 before the first, and headless runs draw none.
    int64_t drawnFrame = -1;

    static RenderStats& last();
    // Whether a frame was drawn within the last `kDrawnLatelyFrames` frames: work whose only
    // result is a picture (particles, gaits, far followers) waits while nothing is drawn.
    static constexpr int64_t kDrawnLatelyFrames = 30;
    static bool DrawnLately();
};

}  // namespace engine
