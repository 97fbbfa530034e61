#pragma once
// Where a vehicle stands on the track path: a segment and an offset along it. The locomotive and
// every wagon move their own cursor by the same distance each step, so the arc length between
// them stays what the assembly set.
#include <cstdint>

#include "engine/math/vector3.h"
#include "game/track/train_path_item.h"

namespace railmoor {

// The outcome of carrying an offset that may have run past either end of its segment.
struct PathCarry {
    int32_t index = 0;  // segment reached
    float offset = 0;   // offset on that segment
    // Forward carries only: the running sum of segment lengths and the length passed before the
    // segment reached (both 0 when the carry went backward or stayed on the segment).
    float runningSum = 0;
    float passed = 0;
};

// Carries `offset` (possibly beyond the segment or negative) from segment `index` onto the
// segment it lies on, wrapping past the last sample to sample 0 and back. The path must not be
// empty and its distances must be positive.
PathCarry CarryAlongPath(const TrainPath& path, int32_t index, float offset);

struct PathCursor {
    int32_t index = 0;
    float offset = 0;

    // Moves by a signed distance; true when the segment changed.
    bool Advance(const TrainPath& path, float delta);
    // The point between the segment's two samples.
    engine::Vector3 WorldPoint(const TrainPath& path) const;
};

}  // namespace railmoor
