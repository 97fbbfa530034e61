/*
 * Keeps one process-wide list of debug lines, each stamped with the real time at which it runs
 * out. DrawLine adds to the list, Lines exposes it for drawing, and EndFrame must come after the
 * drawing, or short-lived lines would vanish unseen.
 */
#include "engine/render/debug_draw.h"

#include "engine/core/time.h"

namespace engine::Debug {
namespace {

struct State {
    std::vector<DebugLine> lines;
    bool enabled = false;
};
State& Get() {
    static State state;
    return state;
}

}  // namespace

void DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration) {
    if (!Get().enabled)
        return;
    Get().lines.push_back({start, end, color, Time::realtimeSinceStartup() + duration});
}

void DrawRay(const Vector3& start, const Vector3& direction, const Color& color, float duration) {
    DrawLine(start, start + direction, color, duration);
}

bool drawingEnabled() {
    return Get().enabled;
}
void SetDrawingEnabled(bool enabled) {
    Get().enabled = enabled;
    // Otherwise old lines would show up again when drawing is turned back on.
    if (!enabled)
        Get().lines.clear();
}

const std::vector<DebugLine>& Lines() {
    return Get().lines;
}

void EndFrame() {
    double now = Time::realtimeSinceStartup();
    // A line of duration 0 expires at the moment it was added, so it goes here even if the clock
    // has not moved since.
    std::erase_if(Get().lines, [now](const DebugLine& l) { return l.expires <= now; });
}

}  // namespace engine::Debug
