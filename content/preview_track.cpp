/*
 * Builds a level path by value, placing each sample from its index alone.
 */
#include "content/preview_track.h"

namespace railmoor {

TrainPath StraightTrack(const engine::Vector3& start, int samples, float spacing) {
    // `samples` must not be negative: the cast would turn it into a huge size.
    TrainPath path(static_cast<size_t>(samples));
    for (int i = 0; i < samples; ++i) {
        TrainPathItem& item = path[static_cast<size_t>(i)];
        item.position = start + engine::Vector3{0, 0, spacing * static_cast<float>(i)};
        item.rotation = engine::Quaternion::identity;
        item.normalDir = 1;
        item.distance = spacing;
        item.horizont = 1;
    }
    return path;
}

}  // namespace railmoor
