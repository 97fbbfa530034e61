#pragma once
// The furniture of a station: the platform itself, canopies, lamps, benches, a water tower for
// the steam engines, silos, a clock tower, the station's name board.
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace railmoor::parts {

class MeshKit;

// Height of a platform's top over the rail, metres.
inline constexpr float kPlatformHeight = 0.55f;

// A platform beside a track along z: its edge `edgeX` from the track's centre (the side it
// lies on by the sign), `width` wide, from z0 to z1, standing on the ground `groundY` below the
// rail top; with coping stones and the yellow line along the edge.
void AddPlatform(MeshKit& kit, float edgeX, float width, float z0, float z1, float groundY);

// A roof on two rows of posts over a platform, centred on x, from z0 to z1.
void AddCanopy(MeshKit& kit, float x, float width, float z0, float z1, float baseY, float height,
               const engine::Color& roof, const engine::Color& posts);

// A lamp post standing at `base` with its lamp's glass into `lamps`.
void AddLampPost(MeshKit& kit, MeshKit& lamps, const engine::Vector3& base);
void AddBench(MeshKit& kit, const engine::Vector3& base, float yaw);
// A water tank on four legs with the crane arm that swings over a tender.
void AddWaterTower(MeshKit& kit, const engine::Vector3& base, const engine::Color& tank);
// Grain silos in a row along z.
void AddSilos(MeshKit& kit, const engine::Vector3& base, int count, float radius, float height,
              const engine::Color& color);
// A square tower with a clock face on every side and a pointed roof.
void AddClockTower(MeshKit& kit, MeshKit& glass, const engine::Vector3& base, float height,
                   const engine::Color& wall, const engine::Color& roof);
// The board with the station's name on two posts, its face towards -x (the track).
void AddNameBoard(MeshKit& kit, const engine::Vector3& base, const engine::Color& frame);

}  // namespace railmoor::parts
