#pragma once
// Where the station scene gets its track path (MenuController.GetWaypoints): from the packaged
// "waypoints" resource, or built from the scene once and then kept in the preferences store.
#include "engine/math/vector3.h"
#include "game/track/train_path_item.h"

namespace engine {
class GameObject;
}

namespace railmoor {

inline constexpr const char* kWaypointsResource = "waypoints";
inline constexpr const char* kStationPointsName = "StationParkingPoints";

// The path of the "waypoints" resource; empty when it is missing or does not read (one error
// line per run: later calls stay quiet).
TrainPath LoadTrackPath();

// Builds the path from the scene's corridor: the builder's walk from the locomotive's spawn
// point (0.8 m steps, samples 0.7 m up, boundary layer 11, ground layer 10, at most 20000
// samples), smoothing at half a degree, then the station zones from `stationPoints`' markers
// (none without it). Empty, with an error line, when the walk finds no closed corridor.
TrainPath BuildTrackPath(const engine::Vector3& firstPosition, const engine::Vector3& firstForward,
                         const engine::GameObject* stationPoints);

// The path stored under the preferences key "Railmoor2016-Waypoints"; when there is none, or it
// does not read, it is built (with the scene's "StationParkingPoints") and stored there first.
// A failed build stores nothing and comes back empty.
TrainPath LoadOrBuildTrackPath(const engine::Vector3& firstPosition,
                               const engine::Vector3& firstForward);

}  // namespace railmoor
