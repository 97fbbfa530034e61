#pragma once
// The pieces of a driver's cab as the driver sees it, built in the eye's frame (x right, y up,
// z ahead, metres) so a cab interior can ride on the camera: the window frame round the view of
// the line, the desk under it, dials, levers and switches, and a steam engine's backhead. All
// pieces stay more than a metre from the eye, beyond the cab view's near plane.
#include "content/parts/mesh_kit.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace railmoor::parts {

struct CabColours {
    engine::Color wall;  // the cab's inside walls and window pillars
    engine::Color desk;  // the desk's top and fascia
    engine::Color trim;  // edges, rubber and handles
};

// Pillars either side of the front window, a header above it and the sill under it, at `depth`
// ahead of the eye; the opening spans ±halfWidth and sill..header.
void CabWindowFrame(MeshKit& kit, const CabColours& colours, float halfWidth, float sill,
                    float header, float depth);
// A desk across the cab below the window: its sloped top from `nearZ` (lower, nearer the
// driver) to `farZ` at the sill, and a fascia dropping to the floor.
void DriverDesk(MeshKit& kit, const CabColours& colours, float halfWidth, float topY, float nearZ,
                float farZ);
// A round dial facing the driver: rim, face and twelve ticks over the needle's 270 degrees.
void GaugeDial(MeshKit& kit, const engine::Vector3& centre, float radius, const engine::Color& face,
               const engine::Color& rim);
// A needle lying in its own object's xy plane from the centre up to `length`, to be turned
// about z.
void GaugeNeedle(MeshKit& kit, float length, const engine::Color& color);
// A lever standing on the desk from `base`, leaning towards the driver, with a round knob.
void ControlLever(MeshKit& kit, const engine::Vector3& base, float length,
                  const engine::Color& knob);
// A row of `count` switches with lamps along x from `start`, `spacing` apart.
void SwitchRow(MeshKit& kit, const engine::Vector3& start, int count, float spacing,
               const engine::Color& lamp);
// The back end of a boiler filling the cab's front: the plate round `centre`, the firebox door
// below it, the water gauge glasses and the regulator handle.
void SteamBackhead(MeshKit& kit, const engine::Vector3& centre, float radius,
                   const engine::Color& iron);

}  // namespace railmoor::parts
