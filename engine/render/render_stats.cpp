#include "engine/render/render_stats.h"

namespace engine {

RenderStats& RenderStats::last() {
    static RenderStats stats;
    return stats;
}

}  // namespace engine
