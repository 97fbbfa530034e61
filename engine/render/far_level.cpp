/*
 * Picks a mesh by distance, returning a reference to the caller's own pointer.
 */
#include "engine/render/far_level.h"

namespace engine {

const std::shared_ptr<Mesh>& MeshAtDistance(const std::shared_ptr<Mesh>& mesh,
                                            const std::vector<FarLevel>& levels, float distance,
                                            float detail) {
    const std::shared_ptr<Mesh>* chosen = &mesh;
    // The last match wins, hence the ascending order; with detail 2, a level from 50 starts at
    // 100.
    for (const FarLevel& level : levels)
        if (level.mesh && distance >= level.from * detail)
            chosen = &level.mesh;
    return *chosen;
}

}  // namespace engine
