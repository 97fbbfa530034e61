/*
 * Shapes the parts of a steam engine, with +z as the front and lathe profiles given as distance
 * along the axis and radius. Boiler, chimney, domes, cylinders and tanks are fixed geometry added
 * to the caller's kit. Coupling rods are different: they become child objects sharing a mesh and
 * are registered with the vehicle's WheelSpin, whose Roll moves them as the vehicle travels.
 * AddChimney hands back its top so that the caller can place smoke there.
 */
#include "content/parts/steam_parts.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/parts/body_kits.h"
#include "content/parts/mesh_kit.h"
#include "content/parts/palette.h"
#include "content/parts/running_gear.h"
#include "content/parts/vehicle_parts.h"
#include "content/parts/wheel_spin.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

namespace railmoor::parts {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

void AddBoiler(MeshKit& kit, const BoilerPlan& s) {
    // The smokebox is taken out of the total length, so zFront - zBack must be greater than
    // smokeboxLength for a barrel to remain.
    float barrel_front = s.zFront - s.smokeboxLength;
    Vector3 axis = Vector3::forward;
    const Vector2 barrel[] = {{0, 0}, {0, s.radius}, {barrel_front - s.zBack, s.radius}};
    kit.Lathe({0, s.centreY, s.zBack}, axis, barrel, s.jacket, 24);
    // Bands every metre or so, and a wider one where the barrel meets the smokebox.
    int bands = std::max(2, static_cast<int>((barrel_front - s.zBack) / 1.2f));
    for (int i = 1; i <= bands; ++i) {
        float z = s.zBack +
                  (barrel_front - s.zBack) * static_cast<float>(i) / static_cast<float>(bands + 1);
        const Vector2 band[] = {
            {0, s.radius}, {0, s.radius + 0.015f}, {0.07f, s.radius + 0.015f}, {0.07f, s.radius}};
        kit.Lathe({0, s.centreY, z}, axis, band, s.bands, 24);
    }
    float box_r = s.radius * 1.06f;
    // The profile steps out from the barrel's radius and ends at 0.9 of the box's own. The door's
    // profile starts at that same radius, so the front closes without a hole; change the two
    // together.
    const Vector2 smokebox[] = {
        {0, s.radius}, {0, box_r}, {s.smokeboxLength, box_r}, {s.smokeboxLength, box_r * 0.9f}};
    kit.Lathe({0, s.centreY, barrel_front}, axis, smokebox, palette::kSmokeboxGrey, 24);
    // The door: a shallow dish, two hinge straps and the centre handle.
    const Vector2 door[] = {
        {0, box_r * 0.9f}, {0.06f, box_r * 0.82f}, {0.14f, box_r * 0.45f}, {0.17f, 0}};
    kit.Lathe({0, s.centreY, s.zFront}, axis, door, palette::kSmokeboxGrey, 24);
    const Vector2 ring[] = {{0, box_r}, {0.05f, box_r}, {0.05f, box_r * 0.9f}};
    kit.Lathe({0, s.centreY, s.zFront - 0.02f}, axis, ring, palette::kWheelTread, 24);
    for (float dy : {-0.35f, 0.3f})
        kit.Box({0.15f, s.centreY + dy * box_r, s.zFront + 0.1f}, {box_r * 1.2f, 0.07f, 0.05f},
                palette::kIronBlack);
    // The handle starts inside the door, whose middle bulges to 0.17 m, and so shows no gap.
    kit.Cylinder({0, s.centreY, s.zFront + 0.15f}, {0, s.centreY, s.zFront + 0.3f}, 0.05f,
                 palette::kBrass, 8);
    // Saddle under the smokebox down to the frames.
    kit.Box({0, s.centreY - box_r * 0.75f, barrel_front + s.smokeboxLength / 2},
            {box_r * 1.3f, box_r * 0.7f, s.smokeboxLength * 0.8f}, palette::kSmokeboxGrey);
}

Vector3 AddChimney(MeshKit& kit, const Vector3& base, float height, float radius,
                   const Color& color) {
    // The profile starts 0.15 m below the base so that the flared skirt sinks into the curved
    // smokebox. With a radius of 0.25 on a box of radius 0.85, the surface has dropped about 0.09
    // m at the skirt's edge. The height must be well over 0.5 m, because the bore goes that far
    // down.
    float r = radius, h = height;
    // Up the outside, over the lip and down into the dark bore.
    const Vector2 stack[] = {{-0.15f, r * 1.5f},     {0.05f, r * 1.35f},    {0.15f, r},
                             {h - 0.22f, r * 1.05f}, {h - 0.1f, r * 1.28f}, {h, r * 1.3f},
                             {h, r * 0.85f},         {h - 0.5f, r * 0.85f}, {h - 0.5f, 0}};
    kit.Lathe(base, Vector3::up, stack, color, 18);
    return base + Vector3{0, h, 0};
}

void AddDome(MeshKit& kit, const Vector3& base, float radius, float height, const Color& color) {
    // As with the chimney, the skirt begins below the base to meet the boiler's curve.
    std::vector<Vector2> dome{{-0.2f, radius * 1.35f}, {0.05f, radius * 1.1f}, {0.12f, radius}};
    float shoulder = height * 0.55f;
    // Five steps of 18 degrees trace a quarter ellipse from the shoulder to the top, where the
    // cosine reaches 0 and closes the dome. For a height of 0.6 the shoulder is at 0.33, and the
    // first point lies at 0.41 with 0.95 of the radius.
    for (int i = 1; i <= 5; ++i) {
        float a = static_cast<float>(i) / 5 * 1.5707964f;
        dome.push_back({shoulder + (height - shoulder) * std::sin(a), radius * std::cos(a)});
    }
    kit.Lathe(base, Vector3::up, dome, color, 18);
}

void AddSteamCylinders(MeshKit& kit, float z, float axleY, float radius, const Color& color) {
    float length = radius * 3.2f;
    for (float side : {-1.0f, 1.0f}) {
        float x = side * (kGauge / 2 + 0.42f);
        float y = axleY + 0.08f;
        kit.Cylinder({x, y, z - length / 2}, {x, y, z + length / 2}, radius, color, 16);
        for (float end : {-1.0f, 1.0f}) {
            float ez = z + end * length / 2;
            // Multiplying by end makes both covers grow outwards from the cylinder.
            kit.Cylinder({x, y, ez}, {x, y, ez + end * 0.05f}, radius * 1.08f,
                         palette::kSmokeboxGrey, 16);
        }
        // Valve chest on top, slide bars and crosshead behind.
        kit.Box({x, y + radius * 1.15f, z}, {radius * 1.1f, radius * 0.7f, length * 0.85f}, color);
        // The bars reach 1.4 m back from the cylinder's rear, and the crosshead sits 0.9 m back,
        // where the piston rod ends. These pieces belong to the kit's mesh, so they stay still
        // while the wheels turn.
        kit.Box({x, y + 0.06f, z - length / 2 - 0.7f}, {0.05f, 0.05f, 1.4f}, palette::kWheelTread);
        kit.Box({x, y - 0.06f, z - length / 2 - 0.7f}, {0.05f, 0.05f, 1.4f}, palette::kWheelTread);
        kit.Box({x, y, z - length / 2 - 0.9f}, {0.12f, 0.2f, 0.22f}, palette::kWheelSteel);
        kit.Cylinder({x, y, z - length / 2}, {x, y, z - length / 2 - 0.9f}, 0.04f,
                     palette::kWheelTread, 8);
    }
}

void AddSideTanks(MeshKit& kit, float zBack, float zFront, float bottomY, float topY,
                  const Color& color) {
    float length = zFront - zBack, height = topY - bottomY;
    for (float side : {-1.0f, 1.0f}) {
        // The tanks fill 0.65 to 1.35 m from the centre line, whatever the boiler's radius.
        kit.Box({side * 1.0f, bottomY + height / 2, zBack + length / 2}, {0.7f, height, length},
                color);
        kit.Box({side * 1.0f, topY + 0.02f, zBack + length / 2}, {0.76f, 0.05f, length + 0.06f},
                palette::kIronBlack);
        kit.Cylinder({side * 0.95f, topY + 0.02f, zBack + 0.5f},
                     {side * 0.95f, topY + 0.12f, zBack + 0.5f}, 0.16f, palette::kBrass, 12);
    }
}

void AddCouplingRods(VehicleParts& vehicle, std::span<const float> axleZs, float wheelRadius,
                     const Color& color) {
    // A rod needs two axles to join; with fewer, the spinner is left untouched.
    if (axleZs.size() < 2)
        return;
    // Searching for both ends lets the caller list the axles in whatever order.
    float front = axleZs.front(), back = axleZs.front();
    for (float z : axleZs) {
        front = std::max(front, z);
        back = std::min(back, z);
    }
    float crank = wheelRadius * kCrankRatio;
    // One radius serves all rods of a vehicle, and Roll moves none while it is 0 or less. A second
    // call with another radius would change the pace of the rods added before.
    vehicle.wheels.rodWheelRadius = wheelRadius;
    float length = front - back;
    std::vector<float> pins(axleZs.begin(), axleZs.end());
    // The axle positions are part of the key, since the pins are built into the mesh at those
    // distances.
    std::string key = "CouplingRod";
    for (float z : pins)
        key += " " + std::to_string(z);
    // The mesh is centred on the rod's middle. Axles at 1, 3 and 5 give a middle of 3, pins at -2,
    // 0 and 2, and a bar 4.2 m long.
    auto mesh = SharedMesh(key, [&](MeshKit& kit) {
        kit.Box({0, 0, 0}, {0.06f, 0.13f, length + 0.2f}, color);
        for (float z : pins)
            kit.Cylinder({-0.05f, 0, z - (back + length / 2)}, {0.05f, 0, z - (back + length / 2)},
                         0.1f, color, 12);
    });
    for (float side : {-1.0f, 1.0f}) {
        float x = side * (kGauge / 2 + 0.135f + 0.11f);
        // The rod starts with its pins at the top of the crank circle, the position Roll takes as
        // angle 0. A wheel radius of 0.8 gives a crank of 0.336 and a height of 1.136; half a turn
        // later the rod is at 0.464.
        engine::GameObject& rod =
            vehicle.AddChild("CouplingRod", {x, wheelRadius + crank, back + length / 2});
        engine::Material material;
        material.useVertexColor = true;
        material.smoothness = 0.7f;
        rod.AddComponent<engine::MeshRenderer>(mesh, material);
        // AddRod records the current local position as the rest position, so the rod must already
        // be in place.
        vehicle.wheels.AddRod(rod.transform(), crank);
    }
}

}  // namespace railmoor::parts
