#pragma once
// The scene the track path builder walks along a railway: the track bed as ground (layer 10), a
// boundary wall on each side of the track (layer 11), and "StationParkingPoints" with a pair of
// platform markers per city, pair k for the city whose Cities value is k. Built from the line's
// centre at rail level, as the route generator designs it or as a packaged path gives it.
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/vector3.h"

namespace railmoor {

// `centreLine` is a closed polyline of the track centre at rail level (its last point joins the
// first); `platformMarkers[k]` are the two ends of city k's platform at the path samples' height.
// Builds into the current scene and returns "StationParkingPoints".
engine::GameObject* BuildRailwayCorridor(
    const std::vector<engine::Vector3>& centreLine,
    const std::vector<std::pair<engine::Vector3, engine::Vector3>>& platformMarkers);

}  // namespace railmoor
