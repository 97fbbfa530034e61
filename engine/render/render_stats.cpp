/*
 * Keeps the last frame's figures and tells from its number whether drawing is recent.
 */
#include "engine/render/render_stats.h"

#include "engine/core/time.h"

namespace engine {

RenderStats& RenderStats::last() {
    static RenderStats stats;
    return stats;
}

bool RenderStats::DrawnLately() {
    const int64_t drawn = last().drawnFrame, now = Time::frameCount();
    return drawn >= 0 && drawn <= now && drawn >= now - kDrawnLatelyFrames;
}

}  // namespace engine
