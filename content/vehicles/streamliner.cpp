#include <vector>

#include "content/parts/car_body.h"
#include "content/parts/chassis.h"
#include "content/parts/end_gear.h"
#include "content/parts/lamps.h"
#include "content/parts/mail_hook_arm.h"
#include "content/parts/mesh_kit.h"
#include "content/parts/outlines.h"
#include "content/parts/palette.h"
#include "content/parts/roof_gear.h"
#include "content/parts/vehicle_parts.h"
#include "content/vehicles/locomotive_builders.h"

namespace railmoor::vehicles {

using engine::Vector2;
using engine::Vector3;
using namespace parts;

namespace {

constexpr float kNoseLength = 7.5f;

// The nose's taper: at fraction u of its length, the body's width and height scale.
struct NoseStation {
    float u, width, height;
};
constexpr NoseStation kNose[] = {{0, 1, 1},
                                 {0.25f, 0.99f, 0.88f},
                                 {0.45f, 0.95f, 0.72f},
                                 {0.6f, 0.88f, 0.58f},
                                 {0.75f, 0.76f, 0.45f},
                                 {0.87f, 0.58f, 0.33f},
                                 {0.95f, 0.38f, 0.24f},
                                 {1, 0.12f, 0.12f}};

}  // namespace

void BuildStreamliner(VehicleParts& v, const LocoDesign& design) {
    const BodyLayout& b = design.body;
    const Livery& l = design.livery;
    float half = design.length / 2, f = b.floorY;
    // The frame runs between the bogies only: the nose and the rear end hang over them.
    AddBogieChassis(v, {.length = b.bogieCentres + 4,
                        .width = design.width - 0.3f,
                        .frameTopY = f,
                        .bogieCentres = b.bogieCentres,
                        .bogie = {b.bogieAxles, b.bogieWheelbase, b.wheelRadius, l.frame},
                        .frame = l.frame,
                        .frontGear = false,
                        .rearGear = false});
    AddEndGear(v.paint, -half + 0.5f, -1, design.width - 0.3f, l.frame);
    float height = b.roofY - f;
    auto outline = RoundedRect(design.width, height, 0.95f, 0.3f, 6);
    float nose_start = half - kNoseLength;
    float rear = -half + 0.5f;
    std::vector<LoftSection> sections{{rear, {0.97f, 0.97f}, {0, f}},
                                      {rear + 0.35f, {1, 1}, {0, f}}};
    for (const NoseStation& n : kNose)
        sections.push_back({nose_start + n.u * kNoseLength, {n.width, n.height}, {0, f}});
    v.paint.Loft(outline, sections, l.body);

    // The windscreen: the top of the outline laid a hair over the nose where it curves down.
    std::vector<Vector2> screen;
    for (Vector2 p : outline)
        if (p.y > height - 0.55f)
            screen.push_back(p * 1.006f);
    std::vector<LoftSection> glass;
    for (const NoseStation& n : kNose)
        if (n.u >= 0.25f && n.u <= 0.6f)
            glass.push_back({nose_start + n.u * kNoseLength, {n.width, n.height}, {0, f}});
    v.glass.Loft(screen, glass, palette::kGlass);

    // Livery band and line along the straight body, windows above them.
    CarBodyPlan straight{.zBack = rear + 0.35f,
                         .zFront = nose_start + 0.25f * kNoseLength,
                         .width = design.width,
                         .floorY = f,
                         .wallTop = b.roofY - 0.95f,
                         .roofRise = 0.95f,
                         .body = l.body,
                         .roof = l.roof};
    AddSideBand(v.paint, straight, f + 0.35f, f + 0.85f, l.trim);
    AddSideBand(v.paint, straight, f + 0.95f, f + 1.0f, l.stripe);
    AddWindowRow(v, straight,
                 {.zFrom = straight.zBack + 1.5f,
                  .zTo = nose_start - 1.5f,
                  .count = 5,
                  .width = 0.9f,
                  .height = 0.55f,
                  .sillY = f + 1.35f,
                  .frame = l.trim});
    AddGangway(v, straight, rear, -1);

    // Skirts over the bogies, and the pantograph in its roof well.
    for (float side : {-1.0f, 1.0f})
        v.paint.Box({side * (design.width / 2 - 0.08f), f - 0.25f, (rear + nose_start) / 2},
                    {0.05f, 0.5f, nose_start - rear}, l.frame);
    v.paint.Box({0, b.roofY - 0.02f, rear + 3.5f}, {1.6f, 0.08f, 2.8f}, l.roof);
    AddPantograph(v, rear + 3.5f, b.roofY + 0.05f, 1);

    // Headlights low on the nose, one each side of the tip.
    float lamp_z = nose_start + 0.88f * kNoseLength;
    for (float side : {-1.0f, 1.0f})
        AddLamp(v, {side * 0.62f, f + 0.45f, lamp_z}, 1, 0.13f, palette::kLampGlass);
    AddHeadlight(v, {0, f + 0.5f, half - 0.1f}, 0.08f);
    AddMarkerLamps(v, f + 0.8f, rear - 0.02f, -1, 1.6f, palette::kTailLamp);
    AddMailHookArm(v, {-(design.width / 2 + 0.02f), f + 1.6f, nose_start - 0.5f});
}

}  // namespace railmoor::vehicles
