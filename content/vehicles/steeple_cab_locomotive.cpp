/*
 * Builds a locomotive with a cab in the middle and a low hood at each end from one LocoDesign.
 * Chassis, walkway, cab, hoods and lamps take their heights from the body's floor level f. The
 * side band, side windows, pantograph and mail hook read the cab's plan, so a change to the plan
 * moves them too. Loops over facing, -1 for the rear and 1 for the front, place what both ends
 * share.
 */
#include <algorithm>

#include "content/parts/car_body.h"
#include "content/parts/chassis.h"
#include "content/parts/hood_parts.h"
#include "content/parts/lamps.h"
#include "content/parts/mail_hook_arm.h"
#include "content/parts/mesh_kit.h"
#include "content/parts/palette.h"
#include "content/parts/roof_gear.h"
#include "content/parts/vehicle_parts.h"
#include "content/vehicles/locomotive_builders.h"

namespace railmoor::vehicles {

using engine::Quaternion;
using engine::Vector3;
using namespace parts;

namespace {

// The hoods start where the cab ends, so half - 0.45 has to exceed this: the design must be longer
// than 4.9.
constexpr float kCabHalfLength = 2.0f;

// Diagonal warning stripes across a hood's end face at z.
void AddEndChevrons(MeshKit& kit, float z, float facing, float width, float y0, float y1,
                    const engine::Color& color) {
    float height = y1 - y0;
    for (int i = -2; i <= 2; ++i) {
        float x = static_cast<float>(i) * width / 5;
        // Flipping the lean with facing makes the stripes slant the same way to someone looking at
        // either end from outside.
        Quaternion lean = Quaternion::Euler(0, 0, facing * 40);
        kit.Box({x, y0 + height / 2, z + facing * 0.01f}, {0.16f, height * 1.1f, 0.02f}, lean,
                color);
    }
}

}  // namespace

void BuildSteepleCabLocomotive(VehicleParts& v, const LocoDesign& design) {
    const BodyLayout& b = design.body;
    const Livery& l = design.livery;
    MeshKit& k = v.paint;
    float half = design.length / 2, f = b.floorY;
    AddDesignChassis(v, design, f - 0.12f);
    AddWalkway(k, -half, half, design.width, f, l.frame, l.trim);

    // The cab in the middle, windows all round.
    CarBodyPlan cab{.zBack = -kCabHalfLength,
                    .zFront = kCabHalfLength,
                    .width = design.width - 0.25f,
                    .floorY = f,
                    .wallTop = b.roofY - 0.3f,
                    .roofRise = 0.3f,
                    .body = l.body,
                    .roof = l.roof};
    AddCarBody(k, cab);
    AddSideBand(k, cab, f + 1.05f, f + 1.12f, l.trim);
    AddWindowRow(v, cab,
                 {.zFrom = -1.1f,
                  .zTo = 1.1f,
                  .count = 2,
                  .width = 1.0f,
                  .height = 0.8f,
                  .sillY = f + 1.3f,
                  .frame = l.trim});
    for (float facing : {-1.0f, 1.0f}) {
        for (float dx : {-0.6f, 0.6f})
            v.glass.Box({dx, f + 1.75f, facing * (kCabHalfLength + 0.012f)}, {0.85f, 0.8f, 0.02f},
                        palette::kGlass);
    }
    // wallTop plus roofRise comes back to b.roofY, the crown of the cab roof.
    AddPantograph(v, 0, cab.wallTop + cab.roofRise, 1);

    // The low hoods over the machinery at both ends, striped where they face the line.
    float hood_top = f + 1.45f;
    for (float facing : {-1.0f, 1.0f}) {
        // At the rear the outer end has the smaller z, hence the min and max below. For length 14
        // the hoods run from -6.55 to -2 and from 2 to 6.55.
        float inner = facing * kCabHalfLength, outer = facing * (half - 0.45f);
        AddHood(k, {.zBack = std::min(inner, outer),
                    .zFront = std::max(inner, outer),
                    .width = b.hoodWidth,
                    .bottomY = f,
                    .topY = hood_top,
                    .body = l.body,
                    .fans = 0,
                    .grilleLength = 1.0f,
                    .exhaust = false});
        AddEndChevrons(k, outer, facing, b.hoodWidth * 0.9f, f + 0.15f, hood_top - 0.35f, l.stripe);
        AddMarkerLamps(v, f - 0.3f, facing * (half + 0.03f), facing, 2.2f,
                       facing > 0 ? palette::kLampGlass : palette::kTailLamp);
    }
    // Both end lamps sit 0.03 outside the hood faces, which are at half - 0.45, and above the
    // stripes.
    AddHeadlight(v, {0, hood_top - 0.15f, half - 0.42f});
    AddLamp(v, {0, hood_top - 0.15f, -half + 0.42f}, -1, 0.15f, palette::kLampGlass);
    // Measured from the cab wall, not the wider walkway, because z = 0 falls within the cab.
    AddMailHookArm(v, {-(cab.width / 2 + 0.05f), f + 1.4f, 0});
}

}  // namespace railmoor::vehicles
