#include "content/parts/cab_parts.h"

#include <cmath>

#include "content/parts/mesh_kit.h"
#include "content/parts/outlines.h"
#include "content/parts/palette.h"
#include "content/parts/vehicle_parts.h"
#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace railmoor::parts {

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

void AddSteamCab(VehicleParts& vehicle, const CabPlan& s) {
    MeshKit& kit = vehicle.paint;
    float length = s.zFront - s.zBack, mid = s.zBack + length / 2;
    float wall_top = s.roofY - 0.25f;
    float hw = s.width / 2;
    for (float side : {-1.0f, 1.0f}) {
        float x = side * (hw - 0.03f);
        // Lower side sheet, the pillar ahead of the window and the one behind the doorway.
        kit.Box({x, s.floorY + 0.6f, mid}, {0.06f, 1.2f, length}, s.body);
        kit.Box({x, (s.floorY + 1.2f + wall_top) / 2, s.zFront - 0.15f},
                {0.06f, wall_top - s.floorY - 1.2f, 0.3f}, s.body);
        kit.Box({x, (s.floorY + 1.2f + wall_top) / 2, s.zBack + 0.1f},
                {0.06f, wall_top - s.floorY - 1.2f, 0.2f}, s.body);
        kit.Box({x, wall_top - 0.12f, mid}, {0.06f, 0.24f, length}, s.body);
        vehicle.glass.Box({x + side * 0.01f, s.floorY + 1.65f, s.zFront - 0.6f},
                          {0.02f, 0.6f, 0.55f}, palette::kGlass);
        // Cab side number plate and the handrails by the doorway.
        kit.Box({x + side * 0.035f, s.floorY + 0.7f, mid}, {0.01f, 0.28f, 0.5f}, palette::kBrass);
        kit.Box({x + side * 0.08f, s.floorY + 0.3f, s.zBack + 0.05f}, {0.03f, 1.6f, 0.03f},
                palette::kHandrail);
    }
    // Front plate round the boiler: solid below, with two round windows above.
    kit.Box({0, (s.floorY + wall_top) / 2, s.zFront - 0.03f}, {s.width, wall_top - s.floorY, 0.06f},
            s.body);
    for (float side : {-1.0f, 1.0f}) {
        vehicle.glass.Lathe({side * hw * 0.55f, wall_top - 0.55f, s.zFront}, Vector3::forward,
                            std::initializer_list<Vector2>{{0, 0}, {0.012f, 0.22f}},
                            palette::kGlass, 14);
        kit.Lathe(
            {side * hw * 0.55f, wall_top - 0.55f, s.zFront}, Vector3::forward,
            std::initializer_list<Vector2>{{0, 0.22f}, {0.03f, 0.22f}, {0.03f, 0.27f}, {0, 0.27f}},
            palette::kBrass, 14);
    }
    // Floor and the arched roof reaching back over the footplate.
    kit.Box({0, s.floorY - 0.05f, mid}, {s.width, 0.1f, length}, palette::kDeckTimber);
    auto roof = RoofOutline(s.width + 0.2f, 0.35f, 10);
    kit.Prism(roof, s.zBack - 0.35f, s.zFront + 0.08f, s.roof, {0, wall_top});
    kit.Box({0, wall_top + 0.34f, mid - 0.1f}, {0.5f, 0.08f, 0.9f}, s.roof);
}

void AddDriverCab(VehicleParts& vehicle, const DriverCabPlan& s) {
    MeshKit& kit = vehicle.paint;
    float facing = s.zOuter > s.zInner ? 1.0f : -1.0f;
    float lower = s.beltY - s.floorY, upper = s.roofY - s.beltY;
    auto lower_outline = RoundedRect(s.width, lower + 0.01f, 0, 0.12f, 2);
    kit.Prism(lower_outline, std::min(s.zInner, s.zOuter), std::max(s.zInner, s.zOuter), s.body,
              {0, s.floorY});
    // The upper cab narrows a little to the roof and leans back to the windscreen at the front.
    auto upper_outline = RoundedRect(s.width * 0.98f, upper, 0.3f, 0, 4);
    float screen_base = 0.12f;  // the windscreen's sill over the belt line, as a fraction
    float z_rake = s.zOuter - facing * s.rake;
    const LoftSection sections[] = {{s.zInner, {1, 1}, {0, s.beltY}},
                                    {z_rake, {1, 1}, {0, s.beltY}},
                                    {s.zOuter, {0.97f, screen_base}, {0, s.beltY}}};
    kit.Loft(upper_outline, sections, s.body);
    kit.Box({0, s.beltY - 0.12f, (s.zInner + s.zOuter) / 2},
            {s.width + 0.02f, 0.18f, std::abs(s.zOuter - s.zInner) - 0.02f}, s.stripe);
    // Roof panel following the cab top, and a sun visor over the windscreen.
    kit.Box({0, s.roofY + 0.03f, (s.zInner + z_rake) / 2},
            {s.width * 0.8f, 0.06f, std::abs(z_rake - s.zInner)}, s.roof);
    // The windscreen lies on the raked face: two panes split by a pillar.
    float slope_height = upper * (1 - screen_base);
    float slope = std::atan2(s.rake, slope_height);
    float slope_length = std::sqrt(s.rake * s.rake + slope_height * slope_height);
    Quaternion tilt = Quaternion::Euler(-facing * slope * engine::Mathf::Rad2Deg, 0, 0);
    Vector3 mid{0, s.beltY + upper * screen_base + slope_height / 2,
                s.zOuter - facing * s.rake / 2};
    Vector3 out = tilt * Vector3{0, 0, facing * 0.02f};
    for (float side : {-1.0f, 1.0f})
        vehicle.glass.Box(mid + out + Vector3{side * s.width * 0.23f, 0.05f, 0},
                          {s.width * 0.42f, slope_length * 0.72f, 0.02f}, tilt, palette::kGlass);
    kit.Box(mid + Vector3{0, slope_height * 0.5f + 0.05f, facing * (0.02f - s.rake / 2)},
            {s.width * 0.9f, 0.05f, 0.3f}, palette::kFrameBlack);
    // Side windows and the cab door behind them.
    float side_len = std::abs(z_rake - s.zInner);
    for (float side : {-1.0f, 1.0f}) {
        float x = side * (s.width * 0.49f + 0.012f);
        vehicle.glass.Box({x, s.beltY + upper * 0.45f, z_rake - facing * side_len * 0.3f},
                          {0.02f, upper * 0.5f, side_len * 0.45f}, palette::kGlass);
        kit.Box({side * (s.width / 2 + 0.01f), s.floorY + (lower + upper * 0.8f) / 2,
                 z_rake - facing * side_len * 0.78f},
                {0.02f, lower + upper * 0.8f - 0.2f, 0.05f}, palette::kFrameBlack);
    }
}

}  // namespace railmoor::parts
