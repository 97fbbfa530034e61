/*
 * Builds a full-width engine body from a design row. The z positions come first, because the inner
 * cab walls are also the ends of the middle body; cabs or gangways, bands, side equipment and roof
 * gear are then placed from them. The pantograph count alone decides between electric and diesel:
 * with none the roof gets fans, a stack and smoke, otherwise roofFans is not read.
 */
#include "content/parts/cab_parts.h"
#include "content/parts/car_body.h"
#include "content/parts/chassis.h"
#include "content/parts/exhaust.h"
#include "content/parts/hood_parts.h"
#include "content/parts/lamps.h"
#include "content/parts/mail_hook_arm.h"
#include "content/parts/mesh_kit.h"
#include "content/parts/palette.h"
#include "content/parts/roof_gear.h"
#include "content/parts/vehicle_parts.h"
#include "content/vehicles/locomotive_builders.h"

namespace railmoor::vehicles {

using engine::Vector3;
using namespace parts;

namespace {

// DriverEye puts the cowl driver at half - 1.6, inside a cab spanning half - 2.55 to half - 0.15.
// Keep the eye inside when changing this length or the inset.
constexpr float kCabLength = 2.4f;
constexpr float kEndInset = 0.15f;  // the body ends stand back from the buffer beams

// Louvres and engine-room windows along the sides between the cabs.
void AddSideEquipment(VehicleParts& v, const CarBodyPlan& body, bool electric) {
    float length = body.zFront - body.zBack;
    float x = body.width / 2;
    int panels = electric ? 4 : 3;
    float y0 = body.floorY + 1.35f, y1 = body.wallTop - 0.25f;
    for (int i = 0; i < panels; ++i) {
        // Each panel is centred in an equal share of the length: a diesel body from -7.2 to 7.2
        // has shares of 4.8, centres at -4.8, 0 and 4.8, and grilles 3.36 long.
        float z = body.zBack + length * (static_cast<float>(i) + 0.5f) / static_cast<float>(panels);
        float panel = length / static_cast<float>(panels) * (electric ? 0.55f : 0.7f);
        for (float side : {-1.0f, 1.0f})
            AddRadiatorGrille(v.paint, side * x, side, y0, y1, z, panel);
    }
    // The window row keeps one share clear of each end; the same body gets two windows between
    // -2.4 and 2.4.
    WindowRowPlan windows{.zFrom = body.zBack + length / static_cast<float>(panels),
                          .zTo = body.zFront - length / static_cast<float>(panels),
                          .count = panels - 1,
                          .width = 0.6f,
                          .height = 0.55f,
                          .sillY = y0 + 0.2f,
                          .frame = palette::kFrameBlack};
    AddWindowRow(v, body, windows);
}

void AddDieselRoof(VehicleParts& v, const CarBodyPlan& body, int fans) {
    float crown = body.wallTop + body.roofRise;
    for (int i = 0; i < fans; ++i) {
        // Fans are spaced from the back end and not fitted to the length, so the count must suit
        // the body. Three on a body starting at -8.6 stand at -7.4, -6.05 and -4.7.
        float z = body.zBack + 1.2f + 1.35f * static_cast<float>(i);
        v.paint.Cylinder({0, crown - 0.08f, z}, {0, crown + 0.04f, z}, 0.6f, palette::kGrilleDark,
                         20);
        v.paint.Cylinder({0, crown + 0.04f, z}, {0, crown + 0.07f, z}, 0.14f, palette::kRoofGrey,
                         10);
    }
    Vector3 stack{0, crown, body.zFront - (body.zFront - body.zBack) * 0.3f};
    v.paint.Box(stack, {0.5f, 0.2f, 0.8f}, palette::kFrameBlack);
    v.paint.Cylinder(stack, stack + Vector3{0, 0.3f, 0}, 0.14f, palette::kIronBlack, 12);
    AddSmoke(v, stack + Vector3{0, 0.35f, 0}, ExhaustKind::Diesel);
}

void AddElectricRoof(VehicleParts& v, const CarBodyPlan& body, int pantographs) {
    float crown = body.wallTop + body.roofRise;
    float length = body.zFront - body.zBack;
    // Pantographs towards the ends, knees pointing inwards.
    for (int i = 0; i < pantographs; ++i) {
        // A single pantograph stands towards the back: on a body from -9.1 to 6.7 it comes to
        // about -5.62. With two, index 0 is the rear one.
        float z = pantographs == 1
                      ? body.zBack + length * 0.22f
                      : (i == 0 ? body.zBack + length * 0.18f : body.zFront - length * 0.18f);
        AddPantograph(v, z, crown, z < 0 ? 1.0f : -1.0f);
    }
    AddRoofLine(v, body.zBack + length * 0.2f, body.zFront - length * 0.25f, crown);
    // Resistor housing and the main breaker in the middle of the roof.
    v.paint.Box({-0.3f, crown + 0.1f, body.zBack + length * 0.55f}, {0.9f, 0.3f, 2.4f},
                palette::kRoofGrey);
    v.paint.Cylinder({-0.3f, crown + 0.25f, body.zBack + length * 0.72f},
                     {-0.3f, crown + 0.6f, body.zBack + length * 0.72f}, 0.12f, palette::kInsulator,
                     10);
}

}  // namespace

void BuildCowlLocomotive(VehicleParts& v, const LocoDesign& design) {
    const BodyLayout& b = design.body;
    const Livery& l = design.livery;
    float half = design.length / 2, f = b.floorY;
    bool electric = b.pantographs > 0;
    AddDesignChassis(v, design, f);
    float end = half - kEndInset;
    // A cab takes its length off the body at its own end; without one the body runs on to the
    // inset. A length of 18.5 with one cab gives a body from -9.1 to 6.7.
    float front_inner = b.cabs >= 1 ? end - kCabLength : end;
    float rear_inner = b.cabs >= 2 ? -end + kCabLength : -end;
    // wallTop and roofRise must add up to roofY, so that the crown worked out by the roof
    // functions is level with the cab roof: 3.88 + 0.32 = 4.2.
    CarBodyPlan body{.zBack = rear_inner,
                     .zFront = front_inner,
                     .width = design.width - 0.06f,
                     .floorY = f,
                     .wallTop = b.roofY - 0.32f,
                     .roofRise = 0.32f,
                     .body = l.body,
                     .roof = l.roof};
    AddCarBody(v.paint, body);
    DriverCabPlan cab{.zInner = front_inner,
                      .zOuter = end,
                      .width = body.width,
                      .floorY = f,
                      .beltY = f + 1.25f,
                      .roofY = b.roofY,
                      .rake = 0.55f,
                      .body = l.body,
                      .roof = l.roof,
                      .stripe = l.trim};
    if (b.cabs >= 1) {
        AddDriverCab(v, cab);
        AddHeadlight(v, {0, f + 0.85f, end + 0.02f});
        AddMailHookArm(v, {-(design.width / 2 + 0.05f), f + 1.5f, front_inner + 0.4f});
    } else {
        AddGangway(v, body, end, 1);
    }
    if (b.cabs >= 2) {
        cab.zInner = rear_inner;
        cab.zOuter = -end;
        AddDriverCab(v, cab);
        AddLamp(v, {0, f + 0.85f, -end - 0.02f}, -1, 0.16f, palette::kLampGlass);
    } else {
        AddGangway(v, body, -end, -1);
    }
    // Skirt and line along the whole side.
    CarBodyPlan whole = body;
    // The bands have to cover the cabs too, so they use a stretched copy. The side equipment takes
    // the unstretched plan, which keeps grilles off the cabs.
    whole.zBack = -end;
    whole.zFront = end;
    AddSideBand(v.paint, whole, f, f + 0.45f, l.trim);
    AddSideBand(v.paint, whole, f + 1.02f, f + 1.1f, l.stripe);
    AddSideEquipment(v, body, electric);
    if (electric)
        AddElectricRoof(v, body, b.pantographs);
    else
        AddDieselRoof(v, body, b.roofFans);
    AddMarkerLamps(v, f + 0.6f, end + 0.02f, 1, 1.9f, palette::kLampGlass);
    AddMarkerLamps(v, f + 0.6f, -end - 0.02f, -1, 1.9f, palette::kTailLamp);
}

}  // namespace railmoor::vehicles
