/*
 * Assembles a vehicle's running gear from a ChassisPlan: an underframe along the whole length,
 * then bogies or single axles placed evenly about the middle, then the end gear the plan asks for.
 * Both public functions finish through Ends, which passes the outward direction as 1 or -1.
 */
#include "content/parts/chassis.h"

#include "content/parts/end_gear.h"
#include "content/parts/mesh_kit.h"
#include "content/parts/palette.h"
#include "content/parts/vehicle_parts.h"

namespace railmoor::parts {

namespace {

void Ends(VehicleParts& vehicle, const ChassisPlan& s) {
    float half = s.length / 2;
    if (s.frontGear)
        AddEndGear(vehicle.paint, half, 1, s.width, s.frame);
    if (s.rearGear)
        AddEndGear(vehicle.paint, -half, -1, s.width, s.frame);
}

}  // namespace

void AddBogieChassis(VehicleParts& vehicle, const ChassisPlan& s) {
    float half = s.length / 2;
    AddUnderframe(vehicle.paint, -half, half, s.width, s.frameTopY, s.frame);
    for (float z : {-s.bogieCentres / 2, s.bogieCentres / 2})
        AddBogie(vehicle, z, s.bogie);
    Ends(vehicle, s);
}

// Here `bogieCentres` is the distance between the two axles, and only the wheel radius is read
// from `bogie`. frameTopY must be more than 0.1 above that radius, or the axle guards lose their
// height.
void AddTwoAxleChassis(VehicleParts& vehicle, const ChassisPlan& s) {
    MeshKit& kit = vehicle.paint;
    float half = s.length / 2;
    float r = s.bogie.wheelRadius;
    AddUnderframe(kit, -half, half, s.width, s.frameTopY, s.frame);
    for (float z : {-s.bogieCentres / 2, s.bogieCentres / 2}) {
        AddWheelset(vehicle, z, {r, WheelStyle::Disc, palette::kWheelSteel});
        for (float side : {-1.0f, 1.0f}) {
            float x = side * (kGauge / 2 + 0.22f);
            // Axle guard (the W-iron) round the axle box, and the leaf spring above it.
            kit.Box({x, r + 0.1f, z}, {0.08f, s.frameTopY - r - 0.1f, 0.7f}, s.frame);
            kit.Box({x + side * 0.05f, r, z}, {0.16f, 0.26f, 0.3f}, s.frame);
            // The leaves shorten downwards from 1.5 to 1.25, 1.0 and 0.75, with a 5 mm gap between
            // them.
            for (int leaf = 0; leaf < 4; ++leaf)
                kit.Box({x, s.frameTopY - 0.24f - 0.045f * static_cast<float>(leaf), z},
                        {0.1f, 0.04f, 1.5f - 0.25f * static_cast<float>(leaf)},
                        palette::kWheelSteel);
        }
    }
    Ends(vehicle, s);
}

}  // namespace railmoor::parts
