#pragma once
// What each upgrade adds to a station: a building stage per city level, from the station house
// bought with the city to the hotel tower of a fully grown one.
#include "content/stations/station_style.h"

namespace railmoor::parts {
class BodyKits;
}

namespace railmoor::stations {

// The base that is there before the city is bought: the platform and the forecourt.
void BuildStationBase(parts::BodyKits& kits, const StationStyle& style);
// Stage 0 .. kStageCount - 1.
void BuildStationStage(int stage, parts::BodyKits& kits, const StationStyle& style);

}  // namespace railmoor::stations
