#pragma once
// Houses, halls and sheds for stations and towns: walls with rows of windows on every floor, a
// door, and a flat, gabled or hipped roof, with snow lying on it in the snow region.
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace railmoor::parts {

class MeshKit;

enum class RoofStyle {
    Flat,    // a parapet round a flat roof: desert towns, modern blocks
    Gable,   // two slopes meeting in a ridge along the building's length
    Hipped,  // four slopes
};

struct BuildingPlan {
    engine::Vector3 centre;  // on the ground, in the middle of the plan
    float yaw = 0;           // degrees; the building's length runs along its local z
    float width = 8, length = 12;
    float floorHeight = 3.2f;
    int floors = 1;
    RoofStyle roof = RoofStyle::Gable;
    float roofRise = 2.5f;  // ridge over the wall tops (pitched roofs)
    engine::Color wall, trim, roofColor;
    float windowSpacing = 2.4f;  // along both long sides; 0 for none
    bool snow = false;
};

// Walls, windows, doors and roof into `paint` (walls) and `glass` (windows).
void AddBuilding(MeshKit& paint, MeshKit& glass, const BuildingPlan& plan);

}  // namespace railmoor::parts
