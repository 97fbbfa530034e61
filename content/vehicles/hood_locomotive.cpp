/*
 * Builds a hood engine, its cab standing on a walkway with a long hood behind. The wideNose flag
 * decides where the cab lies and whether a short hood stands ahead of it; the long hood, horns and
 * mail hook arm then follow from the cab's two ends. The long hood also returns the point where
 * the smoke is attached, so it has to be built first.
 */
#include "content/parts/cab_parts.h"
#include "content/parts/chassis.h"
#include "content/parts/end_gear.h"
#include "content/parts/exhaust.h"
#include "content/parts/hood_parts.h"
#include "content/parts/lamps.h"
#include "content/parts/mail_hook_arm.h"
#include "content/parts/mesh_kit.h"
#include "content/parts/palette.h"
#include "content/parts/vehicle_parts.h"
#include "content/vehicles/locomotive_builders.h"

namespace railmoor::vehicles {

using engine::Vector3;
using namespace parts;

void BuildHoodLocomotive(VehicleParts& v, const LocoDesign& design) {
    const BodyLayout& b = design.body;
    const Livery& l = design.livery;
    MeshKit& k = v.paint;
    float half = design.length / 2, f = b.floorY;
    AddDesignChassis(v, design, f - 0.12f);
    AddWalkway(k, -half, half, design.width, f, l.frame, l.stripe);
    // The frame's deep side sill in the body colour with a fine line.
    for (float side : {-1.0f, 1.0f}) {
        k.Box({side * design.width / 2, f - 0.3f, 0}, {0.04f, 0.38f, design.length}, l.body);
        // The sill's outer face is 0.02 beyond the half width. The line is centred at 0.021, so it
        // stands just proud of that face instead of being hidden in it.
        k.Box({side * (design.width / 2 + 0.021f), f - 0.2f, 0},
              {0.005f, 0.06f, design.length - 0.2f}, l.stripe);
    }

    float hood_top = b.roofY - 0.5f;
    float cab_len = 2.7f;
    // DriverEye repeats this formula to seat the driver, so change both together. A length of 16.8
    // without the wide nose puts the cab from 2.7 to 5.4, leaving 5.4 to 8.0 for the short hood.
    float cab_front = b.wideNose ? half - 0.3f : half - 3.0f;
    float cab_back = cab_front - (b.wideNose ? 4.2f : cab_len);
    DriverCabPlan cab{.zInner = cab_back,
                      .zOuter = cab_front,
                      .width = design.width - 0.2f,
                      .floorY = f,
                      .beltY = f + 1.3f,
                      .roofY = b.roofY,
                      .rake = 0.12f,
                      .body = l.body,
                      .roof = l.roof,
                      .stripe = l.trim};
    if (b.wideNose) {
        // The safety nose: the cab's lower part runs forward at full width, the windscreen leans
        // far back over it.
        cab.width = design.width - 0.1f;
        cab.beltY = f + 1.35f;
        cab.rake = 1.7f;
        AddDriverCab(v, cab);
        AddHeadlight(v, {0, f + 1.05f, half - 0.28f});
    } else {
        AddHood(k, {.zBack = cab_front,
                    .zFront = half - 0.4f,
                    .width = b.hoodWidth,
                    .bottomY = f,
                    .topY = hood_top - 0.15f,
                    .body = l.body,
                    .fans = 0,
                    .grilleLength = 0.5f,
                    .exhaust = false});
        AddDriverCab(v, cab);
        AddHeadlight(v, {0, hood_top - 0.45f, half - 0.38f});
    }
    Vector3 stack = AddHood(k, {.zBack = -half + 0.5f,
                                .zFront = cab_back,
                                .width = b.hoodWidth,
                                .bottomY = f,
                                .topY = hood_top,
                                .body = l.body,
                                .fans = b.roofFans,
                                .grilleLength = 1.8f});
    AddSmoke(v, stack + Vector3{0, 0.05f, 0}, ExhaustKind::Diesel);
    // The tank has to fit between the bogies. Centres 9.4 apart with a wheelbase of 2.7 leave 6.7
    // between the inner axles; taking off 0.8 at each end for the wheels gives 5.1.
    AddUnderTank(k, 0, b.bogieCentres - b.bogieWheelbase - 1.6f, f - 0.2f, 0.9f, l.frame);
    // Horns on the cab roof.
    for (float dz : {-0.15f, 0.15f})
        k.Cylinder({0.4f, b.roofY + 0.02f, cab_back + 0.6f + dz},
                   {0.4f, b.roofY + 0.12f, cab_back + 0.6f + dz + 0.25f}, 0.06f,
                   palette::kFrameBlack, 8);
    // This lamp sits 0.02 beyond the hood's back face, as the headlights do at the front, so
    // moving a face means moving its lamp.
    AddLamp(v, {0, hood_top - 0.35f, -half + 0.48f}, -1, 0.15f, palette::kLampGlass);
    AddMarkerLamps(v, f - 0.3f, half + 0.03f, 1, 2.2f, palette::kLampGlass);
    AddMarkerLamps(v, f - 0.3f, -half - 0.03f, -1, 2.2f, palette::kTailLamp);
    AddMailHookArm(v, {-(design.width / 2 + 0.05f), f + 1.4f, (cab_back + cab_front) / 2});
}

}  // namespace railmoor::vehicles
