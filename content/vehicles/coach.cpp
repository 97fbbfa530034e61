/*
 * Builds the model of a passenger wagon into the given VehicleParts from a WagonDesign. BuildCoach
 * adds the chassis, then makes one CarBodyPlan that the walls, windows, doors and gangways share,
 * so that they agree on where the body ends. AddDeckWindows runs once for each deck. z runs along
 * the wagon with 0 at its middle.
 */
#include "content/parts/car_body.h"
#include "content/parts/end_gear.h"
#include "content/parts/mesh_kit.h"
#include "content/parts/palette.h"
#include "content/parts/vehicle_parts.h"
#include "content/vehicles/wagon_builders.h"

namespace railmoor::vehicles {

using namespace parts;

namespace {

constexpr float kFloorY = 1.15f;
constexpr float kWindowHeight = 0.85f;

// One deck of windows: the band of the second colour behind them and the line under it.
void AddDeckWindows(VehicleParts& v, const CarBodyPlan& body, const WagonDesign& design,
                    float sillY, float doorSpace) {
    const Livery& l = design.livery;
    AddSideBand(v.paint, body, sillY - 0.12f, sillY + kWindowHeight + 0.12f, l.trim);
    AddSideBand(v.paint, body, sillY - 0.2f, sillY - 0.15f, l.stripe);
    float first = body.zBack + doorSpace, last = body.zFront - doorSpace;
    // design.windows must be at least 1. With body ends at -10 and 10, a door space of 1.6 and 8
    // windows, 16.8 is left, the pitch is 2.1 and the row runs from -7.35 to 7.35.
    float pitch = (last - first) / static_cast<float>(design.windows);
    AddWindowRow(v, body,
                 {.zFrom = first + pitch / 2,
                  .zTo = last - pitch / 2,
                  .count = design.windows,
                  .width = pitch * 0.7f,
                  .height = kWindowHeight,
                  .sillY = sillY,
                  .frame = palette::kFrameBlack});
}

}  // namespace

void BuildCoach(VehicleParts& v, const WagonDesign& design) {
    const Livery& l = design.livery;
    float half = design.length / 2;
    AddWagonChassis(v, design, kFloorY);
    // Taken off the wall top, so that wall and roof together reach design.height.
    float rise = 0.5f;
    CarBodyPlan body{.zBack = -half + 0.35f,
                     .zFront = half - 0.35f,
                     .width = design.width,
                     .floorY = kFloorY,
                     .wallTop = design.height - rise,
                     .roofRise = rise,
                     .body = l.body,
                     .roof = l.roof};
    AddCarBody(v.paint, body);
    float door_space = 1.6f;
    if (design.doubleDeck) {
        // Sills at 1.70 and 3.20 keep the decks apart: the lower band ends at 2.67 and the upper
        // stripe starts at 3.00.
        AddDeckWindows(v, body, design, kFloorY + 0.55f, door_space);
        AddDeckWindows(v, body, design, kFloorY + 2.05f, door_space);
    } else {
        AddDeckWindows(v, body, design, kFloorY + 1.05f, door_space);
    }
    for (float end : {-1.0f, 1.0f}) {
        // Doors sit 0.8 in from the body's ends, halfway into the door_space kept free of windows.
        AddSideDoors(v, body, end * (half - 1.15f), 0.8f, 2.05f, 0.55f, l.body);
        if (design.bogieAxles > 0)
            AddGangway(v, body, end * body.zFront, end);
    }
    // Integer division: 7 windows give 4 vents, and a single window still gives one.
    AddRoofVents(v.paint, body, design.windows / 2 + 1, l.roof);
    // Battery boxes and the brake cylinder under the floor.
    v.paint.Box({0.5f, kFloorY - 0.45f, 0}, {0.9f, 0.45f, 1.6f}, palette::kFrameBlack);
    v.paint.Cylinder({-0.6f, kFloorY - 0.45f, -1.2f}, {-0.6f, kFloorY - 0.45f, -0.5f}, 0.2f,
                     palette::kFrameBlack, 12);
}

}  // namespace railmoor::vehicles
