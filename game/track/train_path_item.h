#pragma once
// One sample of the track path. Every vehicle is a point that runs along these samples; the record
// is stored as it stands in the "waypoints" resource, so the fields keep this order. Fields start
// at zero like any plain record; the builder fills them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace railmoor {

struct TrainPathItem {
    // Centre line of the track plus the sample height above it.
    engine::Vector3 position;
    // Orientation of the segment that starts here.
    engine::Quaternion rotation;
    // -1 when this segment's heading is smaller than the previous segment's, else +1.
    int32_t normalDir = 0;
    // Length of the segment to the next sample; the last sample's segment closes the loop.
    float distance = 0;
    // Sine of the segment's pitch, positive going downhill.
    float inclination = 0;
    // Cosine of the same pitch.
    float horizont = 0;
    // Degrees of heading change per metre.
    float curveIntensity = 0;
    bool onStation = false;
    // A Cities value; meaningful only when onStation is set.
    int32_t cityIndex = 0;
    // The station part of this segment, as offsets from this sample.
    float cityFrom = 0;
    float cityTo = 0;
};

using TrainPath = std::vector<TrainPathItem>;

// Sample i of the path. The track code counts samples in int32_t, with -1 where a search finds
// none; an index that reaches here is on the path, so the one conversion to a size is here.
inline const TrainPathItem& ItemAt(const TrainPath& path, int32_t i) {
    return path[static_cast<std::size_t>(i)];
}
inline TrainPathItem& ItemAt(TrainPath& path, int32_t i) {
    return path[static_cast<std::size_t>(i)];
}

// The sample after i on the closed loop.
inline int32_t NextSample(const TrainPath& path, int32_t i) {
    return i > static_cast<int32_t>(path.size()) - 2 ? 0 : i + 1;
}
// The sample before i on the closed loop.
inline int32_t PreviousSample(const TrainPath& path, int32_t i) {
    return i - 1 < 0 ? static_cast<int32_t>(path.size()) - 1 : i - 1;
}

}  // namespace railmoor
