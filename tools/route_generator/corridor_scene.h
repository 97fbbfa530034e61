#pragma once
// The scene the track path builder walks: the track bed as ground (layer 10), a boundary wall on
// each side of the track (layer 11) and "StationParkingPoints" with one pair of platform markers
// per city, pair k for the city whose Cities value is k.
#include <array>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/math/vector3.h"
#include "tools/route_generator/line_design.h"
#include "tools/route_generator/line_profile.h"

namespace railmoor::routegen {

inline constexpr int kCityCount = 12;
using PlatformMarkers = std::array<std::pair<engine::Vector3, engine::Vector3>, kCityCount>;

// Builds into the current runtime's active scene and returns "StationParkingPoints".
engine::GameObject* BuildCorridorScene(const LineDesign& line, const LineProfile& profile,
                                       const PlatformMarkers& markers);

}  // namespace railmoor::routegen
