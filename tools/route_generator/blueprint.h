#pragma once
// The hand-drawn plan of the railway: where the corners of the line lie and how they are
// rounded, which straight holds each city's platform, and the land's main features (the ridge
// the line tunnels through, the river it bridges). The seed adds everything else.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/data/cities.h"
#include "game/data/weather_names.h"
#include "tools/route_generator/line_design.h"

namespace railmoor::routegen {

struct StationPlan {
    Cities city;
    CityAnbient region;
    std::size_t edge;  // the straight of this edge of the line holds the platform
    double at;         // where the platform's centre stands on that straight, 0..1
};

struct PlanPoint {
    double x = 0, z = 0;
};

// A long hill across the line: its height falls to nothing at halfWidth from the spine.
struct RidgePlan {
    PlanPoint from, to;
    double height = 0;
    double halfWidth = 0;
};

// A valley cut along a course that deepens from its source to its mouth.
struct RiverPlan {
    std::vector<PlanPoint> course;
    double sourceDepth = 0, mouthDepth = 0;
    double bedHalfWidth = 0;  // flat bottom
    double bankWidth = 0;     // from the bed's edge to the valley's rim
};

struct Blueprint {
    uint32_t seed = 0;
    std::vector<PlanCorner> corners;
    std::vector<StationPlan> stations;  // in line order from distance 0
    RidgePlan ridge;
    RiverPlan river;
    // Ground level in the south and on the northern plateau.
    double southLevel = 0, northLevel = 0;
};

const Blueprint& RailmoorBlueprint();

}  // namespace railmoor::routegen
