#pragma once
// The layout of the game's world around the railway, as the route generator leaves it in the
// packaged resources: the ground's heightfield, the climate regions, the stations with their
// platforms and convoy points, the tunnels and bridges, and the warning boards before the tight
// curves. Distances "along the path" are metres from sample 0 of the track path in path
// direction (the "waypoints" resource describes the same line).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "game/data/cities.h"
#include "game/data/weather_names.h"

namespace railmoor {

inline constexpr std::string_view kRailwayLayoutResource = "world/railway";
inline constexpr std::string_view kRailwayTerrainResource = "world/terrain";
inline constexpr std::string_view kRailwayRegionsResource = "world/regions";

// A square grid laid out like the terrain renderer's heights: sample (column, row) stands at
// (originX + column * cellSize, originZ + row * cellSize), rows run along z.
struct RailwayTerrain {
    float originX = 0;
    float originZ = 0;
    float cellSize = 0;
    int32_t resolution = 0;      // samples per side
    std::vector<float> heights;  // row by row, resolution * resolution values, metres

    // Bilinear height at a world position, clamped to the grid's edges; 0 without a grid.
    float HeightAt(float x, float z) const;
};

// The climate of the land, by square cells: cell (column, row) covers x from originX + column *
// cellSize to the next column, z likewise.
struct RailwayRegions {
    float originX = 0;
    float originZ = 0;
    float cellSize = 0;
    int32_t resolution = 0;  // cells per side
    std::vector<CityAnbient> cells;

    // The cell under a world position, the nearest edge cell outside; florest for an empty map.
    CityAnbient RegionAt(float x, float z) const;
};

struct RailwayStation {
    Cities city{};
    CityAnbient region{};
    // The platform's two ends on the track path at its samples' height, in path order: where
    // the zone begins and ends (the builder's markers under "StationParkingPoints").
    engine::Vector3 platformStart;
    engine::Vector3 platformEnd;
    // Where the convoy object stands at this station: on the path, turned like its segment.
    engine::Vector3 convoyPoint;
    engine::Quaternion convoyRotation;
    float zoneStart = 0;  // along the path
    float zoneLength = 0;
};

// A tunnel or a bridge between two points of the track path at rail level.
struct RailwaySpan {
    engine::Vector3 start;
    engine::Vector3 end;
    float startDistance = 0;  // along the path
    float length = 0;
    // Tunnels: the most ground above the rails; bridges: the most height of the rails above the
    // ground below.
    float depth = 0;
};

// A board beside the track that tells the driver of a tight curve ahead.
struct WarningBoard {
    engine::Vector3 position;
    engine::Quaternion rotation;  // faces the oncoming driver
    // The running direction it is meant for: +1 towards higher path samples, -1 the other way.
    int32_t movementDirection = 1;
    float trackDistance = 0;  // along the path, of the point beside the board
    float distanceToCurve = 0;
    float curveRadius = 0;
    // Highest speed that takes the curve safely, m/s; 0 until the locomotive tuning fills it.
    float safeSpeed = 0;
};

struct RailwayLayout {
    uint32_t seed = 0;
    float loopLength = 0;
    // The start of the track path's walk: New York's convoy point, facing along the path.
    engine::Vector3 spawnPosition;
    engine::Quaternion spawnRotation;
    std::vector<RailwayStation> stations;  // in path order from sample 0
    std::vector<RailwaySpan> tunnels;
    std::vector<RailwaySpan> bridges;
    std::vector<WarningBoard> warningBoards;

    // The station of a city; null when the layout has none.
    const RailwayStation* Station(Cities city) const;
};

struct RailwayWorld {
    RailwayLayout layout;
    RailwayTerrain terrain;
    RailwayRegions regions;
};

// Reads the three packaged resources; nothing, with the resource and member at fault in
// `error`, when one is missing or does not read, or the layout lacks the loop or a city's
// station (each city has exactly one).
std::optional<RailwayWorld> LoadRailwayWorld(std::string& error);

}  // namespace railmoor
