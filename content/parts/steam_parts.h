#pragma once
// The pieces that make a steam engine: boiler with smokebox, chimney, domes, cylinders, the
// side tanks of a tank engine, and coupling rods that ride with the driving wheels.
#include <span>

#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace railmoor::parts {

class MeshKit;
class VehicleParts;

struct BoilerPlan {
    float zBack = 0;   // firebox end, at the cab front
    float zFront = 8;  // smokebox door
    float radius = 0.8f;
    float centreY = 2.5f;
    float smokeboxLength = 1.4f;
    engine::Color jacket;  // the boiler's painted cladding
    engine::Color bands;   // the bands round the barrel
};

// Barrel with bands, smokebox, door with its hinges and handle, and the firebox under the cab.
void AddBoiler(MeshKit& kit, const BoilerPlan& plan);

// A stack standing on `base` (the smokebox top) with a flared lip; returns the top centre,
// where the smoke comes out.
engine::Vector3 AddChimney(MeshKit& kit, const engine::Vector3& base, float height, float radius,
                           const engine::Color& color);
// A steam or sand dome sitting on a boiler top at `base`.
void AddDome(MeshKit& kit, const engine::Vector3& base, float radius, float height,
             const engine::Color& color);
// The two outside cylinders with their valve chests and piston rod guides, centred at z level
// with the driving axles at `axleY`.
void AddSteamCylinders(MeshKit& kit, float z, float axleY, float radius,
                       const engine::Color& color);
// Water tanks along both sides of the boiler of a tank engine.
void AddSideTanks(MeshKit& kit, float zBack, float zFront, float bottomY, float topY,
                  const engine::Color& color);
// Coupling rods joining the crank pins of the driving axles on both sides, as child objects the
// wheel spinner carries round the crank circle.
void AddCouplingRods(VehicleParts& vehicle, std::span<const float> axleZs, float wheelRadius,
                     const engine::Color& color);

}  // namespace railmoor::parts
