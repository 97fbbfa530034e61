#pragma once
// Speed and stability searches on a model's trial convoy.
#include <vector>

#include "game/track/locomotive_settings_trial.h"
#include "tools/curve_speeds/curve_finder.h"

namespace curve_speeds {

// The highest speed, to 0.02 m/s, at which the convoy takes the stretch in that direction.
float SafeSpeed(railmoor::CurveTrial& trial, const railmoor::TrackStretch& stretch,
                int32_t direction);

// The stability at which the least tight of the tight curves (the one held at the highest
// speed) is just taken at 95 % of the model's top speed in its worse direction: so every tight
// curve tips at top speed. Rounded to three significant digits; the trial is left set to it.
float TuneStability(railmoor::CurveTrial& trial, const std::vector<const Curve*>& tight);

}  // namespace curve_speeds
