#pragma once
// The finished land: the natural heights on a grid, cut down and filled up beside the line so
// that the ground meets the track bed, with flat yards round the stations. Tunnels leave the hill
// above them and bridges the valley below them as they were.
#include <vector>

#include "game/world/railway_world.h"
#include "tools/route_generator/line_design.h"
#include "tools/route_generator/line_profile.h"
#include "tools/route_generator/natural_land.h"

namespace railmoor::routegen {

struct GridPlan {
    double originX = 0, originZ = 0;
    double cellSize = 0;
    int resolution = 0;
};

// `yards` are the stretches of the line where the ground is levelled wide for the stations.
RailwayTerrain GradeTerrain(const GridPlan& grid, const NaturalLand& land, const LineDesign& line,
                            const LineProfile& profile, const std::vector<LineStretch>& yards);

RailwayRegions MapRegions(const GridPlan& grid, const NaturalLand& land);

}  // namespace railmoor::routegen
