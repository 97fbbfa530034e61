#pragma once
// A straight, level piece of track path along +z: where the preview scene lines vehicles up and
// couples them as the game does.
#include "engine/math/vector3.h"
#include "game/track/train_path_item.h"

namespace railmoor {

// `samples` samples `spacing` metres apart from `start` along +z; the last segment's length
// closes the loop as the path's invariants ask, though nothing runs that far.
TrainPath StraightTrack(const engine::Vector3& start, int samples, float spacing);

}  // namespace railmoor
