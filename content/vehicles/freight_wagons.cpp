/*
 * Builds open, flat and tank wagons from a design row. Each builder picks its own frame height,
 * lays the shared chassis at that height and then sets its load-carrying part on top. Heights are
 * measured from the same zero as the frame, so design.height is the top of the wagon, not the
 * height of its body.
 */
#include "content/parts/chassis.h"
#include "content/parts/freight_parts.h"
#include "content/parts/mesh_kit.h"
#include "content/parts/vehicle_parts.h"
#include "content/vehicles/wagon_builders.h"

namespace railmoor::vehicles {

using namespace parts;

void AddWagonChassis(VehicleParts& v, const WagonDesign& design, float frameTopY, bool frontGear) {
    ChassisPlan chassis{.length = design.length,
                        .width = design.width,
                        .frameTopY = frameTopY,
                        .bogieCentres = design.bogieCentres,
                        .bogie = {design.bogieAxles, 1.9f, design.wheelRadius, design.livery.frame},
                        .frame = design.livery.frame,
                        .frontGear = frontGear};
    // An axle count of 0 means the wagon has no bogies. The bogie wheelbase is fixed at 1.9,
    // whatever the row says.
    if (design.bogieAxles == 0)
        AddTwoAxleChassis(v, chassis);
    else
        AddBogieChassis(v, chassis);
}

void BuildOpenWagon(VehicleParts& v, const WagonDesign& design) {
    float half = design.length / 2, floor = 1.2f;
    AddWagonChassis(v, design, floor);
    AddOpenBox(v.paint, {.zBack = -half + 0.3f,
                         .zFront = half - 0.3f,
                         .width = design.width,
                         .floorY = floor,
                         .topY = design.height,
                         .walls = design.livery.body,
                         .ribs = design.livery.trim});
}

void BuildFlatWagon(VehicleParts& v, const WagonDesign& design) {
    float half = design.length / 2, deck = 1.3f;
    // The frame stops 0.1 below the deck surface to leave room for the deck itself.
    AddWagonChassis(v, design, deck - 0.1f);
    AddDeck(v.paint, -half + 0.15f, half - 0.15f, design.width, deck, design.livery.body);
    AddStakes(v.paint, -half + 0.15f, half - 0.15f, design.width, deck, design.height - deck, 6,
              design.livery.trim);
}

void BuildTankWagon(VehicleParts& v, const WagonDesign& design) {
    float half = design.length / 2, frame = 1.2f;
    AddWagonChassis(v, design, frame);
    float radius = 1.3f;
    // The shell's top stays 0.5 below design.height. A height of 4.3 gives a centre at 2.5 and a
    // bottom at 1.2, just on the frame; a lower height sinks the shell into it.
    AddTankShell(v.paint, {.zBack = -half + 0.55f,
                           .zFront = half - 0.55f,
                           .radius = radius,
                           .centreY = design.height - 0.5f - radius,
                           .shell = design.livery.body,
                           .bands = design.livery.trim});
}

}  // namespace railmoor::vehicles
