/*
 * Turns a signed move along the looped track into a segment and an offset on it, walking sample by
 * sample. Advance stores the carried result, and WorldPoint blends two neighbouring samples from
 * it.
 */
#include "game/track/path_cursor.h"

namespace railmoor {

PathCarry CarryAlongPath(const TrainPath& path, int32_t index, float offset) {
    PathCarry carry{index, offset};
    if (offset > ItemAt(path, index).distance) {
        float sum = ItemAt(path, index).distance;
        float passed = 0;
        int32_t j = index;
        // With three segments of length 10 and offset 25 from segment 0, `passed` ends at 20 and
        // `sum` at 30, giving segment 2, offset 5.
        do {
            passed = sum;
            j = NextSample(path, j);
            sum += ItemAt(path, j).distance;
        } while (offset > sum);
        carry = {j, offset - passed, sum, passed};
    } else if (offset < 0) {
        int32_t j = index;
        // Offset -3 with a previous segment of length 10 becomes offset 7 on that segment.
        do {
            j = PreviousSample(path, j);
            offset += ItemAt(path, j).distance;
        } while (offset < 0);
        carry = {j, offset};
    }
    return carry;
}

bool PathCursor::Advance(const TrainPath& path, float delta) {
    PathCarry carry = CarryAlongPath(path, index, offset + delta);
    bool changed = carry.index != index;
    index = carry.index;
    offset = carry.offset;
    return changed;
}

engine::Vector3 PathCursor::WorldPoint(const TrainPath& path) const {
    const TrainPathItem& here = ItemAt(path, index);
    return engine::Vector3::Lerp(here.position, ItemAt(path, NextSample(path, index)).position,
                                 offset / here.distance);
}

}  // namespace railmoor
