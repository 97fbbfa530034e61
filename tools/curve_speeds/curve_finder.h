#pragma once
// The curves of the track path: runs of segments that turn by more than 0.05 degrees per metre
// (radius under about 1150 m), with short straights inside a curve bridged over.
#include <vector>

#include "game/track/locomotive_settings_trial.h"
#include "game/track/train_path_item.h"

namespace curve_speeds {

struct Curve {
    railmoor::TrackStretch stretch;  // arc lengths from sample 0
    float minRadius = 0;             // tightest 20 m of the curve, metres
};

// In path order from sample 0; a curve across sample 0 is listed first and ends past the loop.
std::vector<Curve> FindCurves(const railmoor::TrainPath& path);

}  // namespace curve_speeds
