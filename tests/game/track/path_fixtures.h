#pragma once
// Small closed paths for the track tests, finished by plain geometry: each sample points at the
// next one and its distance is the straight length to it.
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "game/track/train_path_item.h"

namespace railmoor::fixtures {

inline TrainPath ClosedPath(const std::vector<engine::Vector3>& points) {
    TrainPath path(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        engine::Vector3 next = points[(i + 1) % points.size()];
        path[i].position = points[i];
        path[i].distance = engine::Vector3::Distance(points[i], next);
        path[i].rotation = engine::Quaternion::LookRotation(next - points[i]);
    }
    return path;
}

// A path of given segment lengths along the z axis; the last segment "closes" the loop only in
// its length, which is all the cursor reads.
inline TrainPath PathOfLengths(const std::vector<float>& lengths) {
    TrainPath path(lengths.size());
    float z = 0;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        path[i].position = {0, 0, z};
        path[i].distance = lengths[i];
        z += lengths[i];
    }
    return path;
}

// `count` samples evenly round a horizontal circle, running clockwise seen from above.
inline TrainPath Circle(int count, float radius) {
    std::vector<engine::Vector3> points;
    for (int i = 0; i < count; ++i) {
        double angle = 2.0 * 3.14159265358979323846 * i / count;
        points.push_back({static_cast<float>(radius * std::sin(angle)), 0.0f,
                          static_cast<float>(radius * std::cos(angle))});
    }
    return ClosedPath(points);
}

}  // namespace railmoor::fixtures
