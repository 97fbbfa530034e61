#pragma once
// How the autopilot sets the levers on the road: below the safe speed of every curve ahead and
// of a stop, with the brake on inside the stopping zone once near its middle or slow.
#include <optional>

#include "game/menus/route_ahead.h"

namespace railmoor {

class VortTrainEngine;

struct AutopilotLevers {
    float throttle = 0;
    float brake = 1;
};

// `stop`: the zone to come to rest in (its city and the distance ahead to its middle); nothing
// runs on. `brakeMargin`: the fraction of the brake's full strength counted on.
AutopilotLevers LeversToward(const VortTrainEngine& locomotive, const RouteAhead& plan,
                             std::optional<RouteAhead::Stop> stop, float brakeMargin);

}  // namespace railmoor
