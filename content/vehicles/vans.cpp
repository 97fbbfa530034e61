/*
 * Builds both closed vans from one routine: the slatted livestock van and the ribbed box van.
 * BuildVan puts the chassis down, fills a CarBodyPlan centred on the origin, and passes that plan
 * to the body, the side dressing and the doors, so they agree on wall height and ends. The kind
 * picks the wall colour, the dressing and the door width; the rest is common to both.
 */
#include <cmath>

#include "content/parts/car_body.h"
#include "content/parts/mesh_kit.h"
#include "content/parts/palette.h"
#include "content/parts/vehicle_parts.h"
#include "content/vehicles/wagon_builders.h"

namespace railmoor::vehicles {

using engine::Color;
using namespace parts;

namespace {

constexpr float kFloorY = 1.2f;

// Boards along a side with air gaps between them, the framing outside and the braces.
void AddSlattedSides(MeshKit& kit, const CarBodyPlan& body, const Livery& l) {
    float length = body.zFront - body.zBack, mid = (body.zBack + body.zFront) / 2;
    for (float side : {-1.0f, 1.0f}) {
        float x = side * (body.width / 2 + 0.01f);
        // A board is 0.13 high and the next starts 0.19 further up, which leaves a gap of 0.06
        // where the dark body shows.
        for (float y = body.floorY + 0.1f; y < body.wallTop - 0.1f; y += 0.19f)
            kit.Box({x, y, mid}, {0.03f, 0.13f, length - 0.1f}, l.body);
        int posts = 6;
        for (int i = 0; i <= posts; ++i) {
            float z = body.zBack + 0.05f +
                      (length - 0.1f) * static_cast<float>(i) / static_cast<float>(posts);
            // Posts stand 0.04 proud of the boards, so they read as framing outside them.
            kit.Box({x + side * 0.03f, (body.floorY + body.wallTop) / 2, z},
                    {0.05f, body.wallTop - body.floorY, 0.12f}, l.trim);
        }
        for (float dir : {-1.0f, 1.0f}) {
            // Each brace rises outwards from 0.18 to 0.45 of the length: on a body 10.4 long, from
            // 1.87 to 4.68 off the middle, which clears a door 1.6 wide.
            float z0 = mid + dir * length * 0.18f, z1 = mid + dir * length * 0.45f;
            kit.Bar({x + side * 0.05f, body.floorY + 0.1f, z0},
                    {x + side * 0.05f, body.wallTop - 0.1f, z1}, 0.08f, l.trim);
        }
        kit.Box({x + side * 0.03f, body.wallTop - 0.05f, mid}, {0.06f, 0.1f, length}, l.trim);
        kit.Box({x + side * 0.03f, body.floorY + 0.05f, mid}, {0.06f, 0.12f, length}, l.trim);
    }
}

// Steel ribs up the sides of a box van.
void AddRibs(MeshKit& kit, const CarBodyPlan& body, const Color& color, float doorHalfWidth) {
    float length = body.zFront - body.zBack;
    // One bay per whole unit of length, so a body 14.4 long gets 14 bays of about 1.03 and 15 rib
    // positions. A body shorter than 1 would give 0 and a division by zero below.
    int ribs = static_cast<int>(length / 1.0f);
    for (int i = 0; i <= ribs; ++i) {
        float z = body.zBack + length * static_cast<float>(i) / static_cast<float>(ribs);
        // Measured from z = 0, so it relies on the doors being at the middle. With a limit of 1.44
        // the ribs at 0 and about 1.03 either way are left out, and those at 2.06 stay.
        if (std::abs(z) < doorHalfWidth)
            continue;
        for (float side : {-1.0f, 1.0f})
            kit.Box({side * (body.width / 2 + 0.02f), (body.floorY + body.wallTop) / 2, z},
                    {0.04f, body.wallTop - body.floorY, 0.08f}, color);
    }
}

}  // namespace

void BuildVan(VehicleParts& v, const WagonDesign& design) {
    const Livery& l = design.livery;
    float half = design.length / 2;
    bool slatted = design.kind == WagonKind::SlattedVan;
    AddWagonChassis(v, design, kFloorY);
    float rise = 0.35f;
    CarBodyPlan body{.zBack = -half + 0.3f,
                     .zFront = half - 0.3f,
                     .width = design.width - 0.05f,
                     .floorY = kFloorY,
                     .wallTop = design.height - rise,
                     .roofRise = rise,
                     // The slats let the dark inside show through.
                     .body = slatted ? Color::FromRgba8(34, 30, 26) : l.body,
                     .roof = l.roof};
    AddCarBody(v.paint, body);
    float door_width = slatted ? 1.6f : 2.4f;
    if (slatted) {
        AddSlattedSides(v.paint, body, l);
    } else {
        // 0.6 of the door width instead of half keeps ribs 0.24 away from a 2.4 door's edges.
        AddRibs(v.paint, body, l.trim, door_width * 0.6f);
        AddSideBand(v.paint, body, body.wallTop - 0.35f, body.wallTop - 0.28f, l.stripe);
    }
    AddSideDoors(v, body, 0, door_width, body.wallTop - kFloorY - 0.15f, 0,
                 slatted ? l.trim : l.body);
    // End ladders to the roof.
    for (float end : {-1.0f, 1.0f})
        for (float dx : {0.9f, 1.25f})
            v.paint.Bar({dx, 1.0f, end * (body.zFront + 0.04f)},
                        {dx, body.wallTop, end * (body.zFront + 0.04f)}, 0.04f,
                        palette::kFrameBlack);
}

}  // namespace railmoor::vehicles
