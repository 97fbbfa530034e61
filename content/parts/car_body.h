#pragma once
// Bodies of coaches, vans and box-cab engines: straight sides under an arched roof, window rows,
// doors, a livery band, and roof equipment.
#include "engine/math/color.h"

namespace railmoor::parts {

class MeshKit;
class VehicleParts;

struct CarBodyPlan {
    float zBack = -10, zFront = 10;
    float width = 2.9f;
    float floorY = 1.25f;    // bottom of the body side over the rail
    float wallTop = 3.65f;   // where the roof's curve starts
    float roofRise = 0.55f;  // height of the roof's crown over wallTop
    engine::Color body;
    engine::Color roof;
};

// The body shell and its roof, roof ends rounded down over the end walls.
void AddCarBody(MeshKit& kit, const CarBodyPlan& plan);

// A band of colour along both sides from y0 to y1, standing a hair proud of the side.
void AddSideBand(MeshKit& kit, const CarBodyPlan& plan, float y0, float y1,
                 const engine::Color& color);

struct WindowRowPlan {
    float zFrom = -8, zTo = 8;  // centres of the first and last window
    int count = 8;
    float width = 1.1f, height = 0.9f;
    float sillY = 2.2f;  // bottom edge over the rail
    engine::Color frame;
};

// Windows on both sides of a body: glass panes in frames.
void AddWindowRow(VehicleParts& vehicle, const CarBodyPlan& body, const WindowRowPlan& row);

// A door on both sides centred at z: a slightly proud leaf with a window and a handle; a
// sliding van door when it has no window (windowHeight 0).
void AddSideDoors(VehicleParts& vehicle, const CarBodyPlan& body, float z, float width,
                  float height, float windowHeight, const engine::Color& color);

// End walls' gangway bellows and a door, at z facing +z (1) or -z (-1).
void AddGangway(VehicleParts& vehicle, const CarBodyPlan& body, float z, float facing);

// Ribs across the roof and vents along its crown: the roof seen from the cab view and the hills.
void AddRoofVents(MeshKit& kit, const CarBodyPlan& body, int count, const engine::Color& color);

}  // namespace railmoor::parts
