#pragma once
// The JSON forms of the world resources. Members follow the records' field order; floats are
// rounded to fixed decimals (1 mm for positions, 0.1 m for heights) so that the generated files
// only change when the world does. Readers fail with the member at fault in `error`.
#include <string>

#include "engine/core/json.h"
#include "game/world/railway_world.h"

namespace railmoor {

engine::Json ToJson(const RailwayLayout& layout);
bool ReadRailwayLayout(const engine::Json& value, RailwayLayout& out, std::string& error);

// One grid row per line.
std::string WriteRailwayTerrain(const RailwayTerrain& terrain);
bool ReadRailwayTerrain(const engine::Json& value, RailwayTerrain& out, std::string& error);

// Rows as strings of digits, one per cell: the CityAnbient value.
std::string WriteRailwayRegions(const RailwayRegions& regions);
bool ReadRailwayRegions(const engine::Json& value, RailwayRegions& out, std::string& error);

}  // namespace railmoor
