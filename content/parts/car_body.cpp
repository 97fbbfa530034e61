/*
 * Shapes a coach, van or engine body and fixes its details to it, all measured from one
 * CarBodyPlan. AddCarBody makes the shell, and the other functions work out the side, end or roof
 * surface again from the same plan, so they need the plan the shell was built with. Details are
 * thin boxes set outwards by a few millimetres each, and those offsets decide which one covers
 * another. Panes go to the vehicle's glass kit and the rest to paint.
 */
#include "content/parts/car_body.h"

#include <algorithm>

#include "content/parts/mesh_kit.h"
#include "content/parts/outlines.h"
#include "content/parts/palette.h"
#include "content/parts/vehicle_parts.h"
#include "engine/math/mathf.h"

namespace railmoor::parts {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

// Both sides of a body: x of the surface on the right side, mirrored for the left.
template <typename Fn>
void BothSides(const CarBodyPlan& body, Fn&& fn) {
    // Adding side * d to x moves a part outwards by d on both sides; with a width of 2.9 the
    // surfaces are at ±1.45.
    for (float side : {-1.0f, 1.0f})
        fn(side, side * body.width / 2);
}

}  // namespace

void AddCarBody(MeshKit& kit, const CarBodyPlan& s) {
    float height = s.wallTop - s.floorY;
    // The extra 2 cm of wall height overlaps the foot of the roof, so no gap shows at wallTop.
    auto walls = RoundedRect(s.width, height + 0.02f, 0, 0.1f, 2);
    kit.Prism(walls, s.zBack, s.zFront, s.body, {0, s.floorY});
    // The roof dips at both ends, over the end walls, as a real coach roof does.
    auto roof = RoofOutline(s.width + 0.04f, s.roofRise, 10);
    // Capping the dip at a sixth of the length keeps the sections below in rising z order on short
    // bodies: 20 m gives 0.5, 2.4 m gives 0.4.
    float dip = std::min(0.5f, (s.zFront - s.zBack) / 6);
    // The second scale shapes the crown: a rise of 0.55 starts at about 0.19 on the end wall,
    // reaches 0.44 at two fifths of the dip and is full at its end.
    const LoftSection sections[] = {{s.zBack, {0.985f, 0.35f}, {0, s.wallTop}},
                                    {s.zBack + dip * 0.4f, {1, 0.8f}, {0, s.wallTop}},
                                    {s.zBack + dip, {1, 1}, {0, s.wallTop}},
                                    {s.zFront - dip, {1, 1}, {0, s.wallTop}},
                                    {s.zFront - dip * 0.4f, {1, 0.8f}, {0, s.wallTop}},
                                    {s.zFront, {0.985f, 0.35f}, {0, s.wallTop}}};
    kit.Loft(roof, sections, s.roof);
    // Rain strips along the eaves.
    for (float side : {-1.0f, 1.0f})
        kit.Box({side * (s.width / 2 + 0.02f), s.wallTop + 0.02f, (s.zBack + s.zFront) / 2},
                {0.04f, 0.04f, s.zFront - s.zBack - 0.2f}, s.roof);
}

// The band stands 12 mm proud, less than window frames at 20 mm and door leaves at 30 mm, so those
// cover it where they overlap. It stops 1 cm short of each end wall. y1 must be above y0.
void AddSideBand(MeshKit& kit, const CarBodyPlan& s, float y0, float y1, const Color& color) {
    BothSides(s, [&](float side, float x) {
        kit.Box({x + side * 0.006f, (y0 + y1) / 2, (s.zBack + s.zFront) / 2},
                {0.012f, y1 - y0, s.zFront - s.zBack - 0.02f}, color);
    });
}

void AddWindowRow(VehicleParts& vehicle, const CarBodyPlan& s, const WindowRowPlan& row) {
    // A count of zero or less still gives one window.
    int count = std::max(row.count, 1);
    for (int i = 0; i < count; ++i) {
        // A single window goes midway between zFrom and zTo, which also avoids dividing by zero.
        // Eight windows from -8 to 8 stand 16 / 7, about 2.29, apart.
        float t = count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1);
        float z = engine::Mathf::Lerp(row.zFrom, row.zTo, t);
        float y = row.sillY + row.height / 2;
        BothSides(s, [&](float side, float x) {
            // The frame is a solid panel showing 5 cm round the pane, whose outer face must stay
            // in front of it: 27 mm against 20 mm.
            vehicle.paint.Box({x + side * 0.01f, y, z},
                              {0.02f, row.height + 0.1f, row.width + 0.1f}, row.frame);
            vehicle.glass.Box({x + side * 0.022f, y, z}, {0.01f, row.height, row.width},
                              palette::kGlass);
        });
    }
}

void AddSideDoors(VehicleParts& vehicle, const CarBodyPlan& s, float z, float width, float height,
                  float windowHeight, const Color& color) {
    float bottom = s.floorY + 0.05f;
    BothSides(s, [&](float side, float x) {
        vehicle.paint.Box({x + side * 0.015f, bottom + height / 2, z}, {0.03f, height, width},
                          color);
        // The window height alone picks the kind of door. The pane's top edge sits 0.2 below the
        // leaf's top, so windowHeight should leave room for that within `height`.
        if (windowHeight > 0) {
            vehicle.glass.Box({x + side * 0.034f, bottom + height - windowHeight / 2 - 0.2f, z},
                              {0.01f, windowHeight, width * 0.6f}, palette::kGlass);
            vehicle.paint.Box({x + side * 0.04f, bottom + height * 0.5f, z + width * 0.35f},
                              {0.03f, 0.2f, 0.04f}, palette::kBrass);
            // A step below the door.
            vehicle.paint.Box({x - side * 0.05f, s.floorY - 0.3f, z}, {0.3f, 0.05f, width},
                              palette::kFrameBlack);
        } else {
            // A sliding door runs on rails above and below.
            for (float y : {bottom - 0.04f, bottom + height + 0.04f})
                vehicle.paint.Box({x + side * 0.03f, y, z - width * 0.4f},
                                  {0.04f, 0.06f, width * 1.9f}, palette::kIronBlack);
            // Two upright battens, 0.3 of the width either side of the leaf's centre, stand 15 mm
            // proud of it.
            for (float dz : {-0.3f, 0.3f})
                vehicle.paint.Box({x + side * 0.035f, bottom + height / 2, z + dz * width},
                                  {0.02f, height * 0.9f, 0.06f}, palette::kIronBlack);
        }
    });
}

// `z` is the end wall's own position, and bellows, door and pane stack outwards from it to 0.24,
// 0.255 and 0.265. `facing` multiplies each offset, so it must be exactly 1 or -1.
void AddGangway(VehicleParts& vehicle, const CarBodyPlan& s, float z, float facing) {
    float h = s.wallTop - s.floorY;
    vehicle.paint.Box({0, s.floorY + h * 0.45f, z + facing * 0.12f}, {1.3f, h * 0.9f, 0.24f},
                      palette::kRubber);
    vehicle.paint.Box({0, s.floorY + h * 0.45f, z + facing * 0.245f}, {0.9f, h * 0.8f, 0.02f},
                      palette::kFrameBlack);
    vehicle.glass.Box({0, s.floorY + h * 0.65f, z + facing * 0.26f}, {0.5f, 0.6f, 0.01f},
                      palette::kGlass);
}

void AddRoofVents(MeshKit& kit, const CarBodyPlan& s, int count, const Color& color) {
    float crown = s.wallTop + s.roofRise;
    // One metre is kept free at each end, so the body must be longer than 2 m.
    float span = s.zFront - s.zBack - 2;
    for (int i = 0; i < count; ++i) {
        // Each vent takes the middle of an equal slot: on a body from -10 to 10, three vents land
        // at -6, 0 and 6.
        float z = s.zBack + 1 + span * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        kit.Cylinder({0, crown - 0.05f, z - 0.2f}, {0, crown - 0.05f, z + 0.2f}, 0.15f, color, 10);
    }
}

}  // namespace railmoor::parts
