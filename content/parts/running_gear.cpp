#include "content/parts/running_gear.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "content/parts/body_kits.h"
#include "content/parts/mesh_kit.h"
#include "content/parts/palette.h"
#include "content/parts/vehicle_parts.h"
#include "content/parts/wheel_spin.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/render/mesh_renderer.h"

namespace railmoor::parts {

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kHalfGauge = kGauge / 2;
constexpr float kWheelWidth = 0.135f;
// Round enough seen from the side of the line; a convoy carries a hundred of them.
constexpr int kWheelSegments = 16;
// Far wheels: from this distance on (times the quality level's detail factor) a wheel is a
// dozen pixels high at 720 lines, and a twelve-sided outline looks the same.
constexpr float kDistantWheels = 40;
constexpr int kDistantWheelSegments = 12;

// One wheel about the x axis, its flange face on the rail's inner edge and its outer face towards
// `side` (+1 right, -1 left).
void Wheel(MeshKit& kit, float side, const WheelsetPlan& plan) {
    float r = plan.radius;
    Vector3 base{side * kHalfGauge, 0, 0};
    Vector3 axis{side, 0, 0};
    // The steel tyre: flange, coned tread, and the rim seen from outside.
    const Vector2 tyre[] = {{0, r - 0.06f}, {0, r + 0.028f},           {0.022f, r + 0.028f},
                            {0.034f, r},    {kWheelWidth, r - 0.008f}, {kWheelWidth, r - 0.075f}};
    kit.Lathe(base, axis, tyre, palette::kWheelTread, kWheelSegments);
    const Vector2 back[] = {{0, 0}, {0, r - 0.06f}};
    kit.Lathe(base, axis, back, plan.color, kWheelSegments);
    if (plan.style == WheelStyle::Disc) {
        const Vector2 disc[] = {{kWheelWidth - 0.01f, r - 0.075f},
                                {kWheelWidth - 0.03f, r * 0.55f},
                                {kWheelWidth + 0.02f, 0.16f},
                                {kWheelWidth + 0.05f, 0.13f},
                                {kWheelWidth + 0.05f, 0}};
        kit.Lathe(base, axis, disc, plan.color, kWheelSegments);
        return;
    }
    // Spoked: a thin web behind the spokes keeps the wheel solid from any angle.
    float face = side * (kHalfGauge + kWheelWidth - 0.03f);
    const Vector2 web[] = {{0.04f, r - 0.075f}, {0.04f, 0}};
    kit.Lathe(base, axis, web, palette::kIronBlack, kWheelSegments);
    int spokes = r > 0.6f ? 16 : 12;
    float spoke_length = r - 0.075f - 0.16f;
    for (int i = 0; i < spokes; ++i) {
        float angle = 360.0f * static_cast<float>(i) / static_cast<float>(spokes);
        Quaternion turn = Quaternion::Euler(angle, 0, 0);
        Vector3 mid = turn * Vector3{0, 0.16f + spoke_length / 2, 0};
        kit.Box(Vector3{face, mid.y, mid.z}, {0.05f, spoke_length, 0.055f}, turn, plan.color);
    }
    // Counterweight opposite the crank, hub and crank pin.
    kit.Box(Vector3{face + side * 0.01f, -r * 0.55f, 0}, {0.07f, r * 0.35f, r * 0.9f}, plan.color);
    kit.Cylinder({face - side * 0.02f, 0, 0}, {face + side * 0.05f, 0, 0}, 0.19f, plan.color, 16);
    kit.Cylinder({face, r * kCrankRatio, 0}, {face + side * 0.14f, r * kCrankRatio, 0}, 0.06f,
                 palette::kWheelTread, 10);
}

// The same wheel seen from afar, where it is a dozen pixels high: the tyre's outline and a
// flat face in the wheel's colour (spokes and cranks are lost at that size anyway).
void DistantWheel(MeshKit& kit, float side, const WheelsetPlan& plan) {
    float r = plan.radius;
    Vector3 base{side * kHalfGauge, 0, 0};
    Vector3 axis{side, 0, 0};
    const Vector2 tyre[] = {
        {0, 0}, {0, r + 0.028f}, {kWheelWidth, r - 0.008f}, {kWheelWidth, r - 0.075f}};
    kit.Lathe(base, axis, tyre, palette::kWheelTread, kDistantWheelSegments);
    const Vector2 face[] = {{kWheelWidth, r - 0.075f}, {kWheelWidth + 0.05f, 0}};
    kit.Lathe(base, axis, face, plan.color, kDistantWheelSegments);
}

std::shared_ptr<engine::Mesh> WheelsetMesh(const WheelsetPlan& plan, bool distant) {
    char key[96];
    std::snprintf(key, sizeof key, "Wheelset %.3f %d %.3f %.3f %.3f%s", plan.radius,
                  static_cast<int>(plan.style), plan.color.r, plan.color.g, plan.color.b,
                  distant ? " distant" : "");
    return SharedMesh(key, [&plan, distant](MeshKit& kit) {
        kit.Cylinder({-kHalfGauge - 0.2f, 0, 0}, {kHalfGauge + 0.2f, 0, 0}, 0.085f,
                     palette::kWheelSteel, distant ? 6 : 12);
        for (float side : {1.0f, -1.0f})
            (distant ? DistantWheel : Wheel)(kit, side, plan);
    });
}

}  // namespace

engine::Transform& AddWheelset(VehicleParts& vehicle, float z, const WheelsetPlan& plan) {
    engine::GameObject& wheelset = vehicle.AddChild("Wheelset", {0, plan.radius, z});
    engine::Material material;
    material.useVertexColor = true;
    material.smoothness = 0.45f;
    auto* renderer =
        wheelset.AddComponent<engine::MeshRenderer>(WheelsetMesh(plan, false), material);
    renderer->farLevels.push_back({WheelsetMesh(plan, true), kDistantWheels});
    vehicle.wheels.Add(wheelset.transform(), plan.radius);
    return wheelset.transform();
}

void AddBogie(VehicleParts& vehicle, float z, const BogiePlan& plan) {
    MeshKit& kit = vehicle.paint;
    float r = plan.wheelRadius;
    float length = plan.wheelbase + r * 1.6f;
    float side_x = kHalfGauge + kWheelWidth + 0.12f;
    auto axle_z = [&](int a) {
        return z - plan.wheelbase / 2 +
               plan.wheelbase * static_cast<float>(a) /
                   static_cast<float>(std::max(plan.axles - 1, 1));
    };
    for (int a = 0; a < plan.axles; ++a)
        AddWheelset(vehicle, axle_z(a), {r, WheelStyle::Disc, palette::kWheelSteel});
    for (float side : {-1.0f, 1.0f}) {
        float x = side * side_x;
        // Side frame: a deep beam over the axle boxes with a cut-away belly.
        kit.Box({x, r + 0.12f, z}, {0.12f, 0.22f, length}, plan.frame);
        kit.Box({x, r - 0.1f, z}, {0.12f, 0.2f, plan.wheelbase * 0.45f}, plan.frame);
        for (int a = 0; a < plan.axles; ++a) {
            float az = axle_z(a);
            kit.Box({x + side * 0.02f, r, az}, {0.2f, 0.3f, 0.34f}, plan.frame);
            kit.Cylinder({x + side * 0.12f, r, az}, {x + side * 0.16f, r, az}, 0.1f,
                         palette::kWheelSteel, 10);
        }
        // Coil springs between frame and bolster.
        for (float dz : {-0.25f, 0.25f})
            kit.Cylinder({x, r + 0.23f, z + dz}, {x, r + 0.5f, z + dz}, 0.09f, palette::kWheelSteel,
                         8);
    }
    kit.Box({0, r + 0.38f, z}, {side_x * 2 + 0.1f, 0.24f, 0.6f}, plan.frame);
    for (float dz : {-plan.wheelbase / 2, plan.wheelbase / 2})
        kit.Box({0, r + 0.2f, z + dz * 0.55f}, {side_x * 2, 0.1f, 0.14f}, plan.frame);
}

}  // namespace railmoor::parts
