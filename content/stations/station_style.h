#pragma once
// How a station looks in each of the three regions: its walls, trims and roofs.
#include "content/parts/building.h"
#include "engine/math/color.h"
#include "game/data/weather_names.h"

namespace railmoor::stations {

struct StationStyle {
    CityAnbient region;
    engine::Color wall, trim, roof;
    engine::Color canopy;  // canopy roofs
    engine::Color steel;   // posts, frames, the water tower's tank
    parts::RoofStyle roofStyle;
    float roofRise;  // ridge height over a 10 m wide building
    bool snow;
};

const StationStyle& StyleFor(CityAnbient region);

}  // namespace railmoor::stations
