#include "content/parts/chassis.h"
#include "content/parts/freight_parts.h"
#include "content/parts/mesh_kit.h"
#include "content/parts/vehicle_parts.h"
#include "content/vehicles/wagon_builders.h"

namespace railmoor::vehicles {

using namespace parts;

void AddWagonChassis(VehicleParts& v, const WagonSpec& spec, float frameTopY, bool frontGear) {
    ChassisSpec chassis{.length = spec.length,
                        .width = spec.width,
                        .frameTopY = frameTopY,
                        .bogieCentres = spec.bogieCentres,
                        .bogie = {spec.bogieAxles, 1.9f, spec.wheelRadius, spec.livery.frame},
                        .frame = spec.livery.frame,
                        .frontGear = frontGear};
    if (spec.bogieAxles == 0)
        AddTwoAxleChassis(v, chassis);
    else
        AddBogieChassis(v, chassis);
}

void BuildOpenWagon(VehicleParts& v, const WagonSpec& spec) {
    float half = spec.length / 2, floor = 1.2f;
    AddWagonChassis(v, spec, floor);
    AddOpenBox(v.paint, {.zBack = -half + 0.3f,
                         .zFront = half - 0.3f,
                         .width = spec.width,
                         .floorY = floor,
                         .topY = spec.height,
                         .walls = spec.livery.body,
                         .ribs = spec.livery.trim});
}

void BuildFlatWagon(VehicleParts& v, const WagonSpec& spec) {
    float half = spec.length / 2, deck = 1.3f;
    AddWagonChassis(v, spec, deck - 0.1f);
    AddDeck(v.paint, -half + 0.15f, half - 0.15f, spec.width, deck, spec.livery.body);
    AddStakes(v.paint, -half + 0.15f, half - 0.15f, spec.width, deck, spec.height - deck, 6,
              spec.livery.trim);
}

void BuildTankWagon(VehicleParts& v, const WagonSpec& spec) {
    float half = spec.length / 2, frame = 1.2f;
    AddWagonChassis(v, spec, frame);
    float radius = 1.3f;
    AddTankShell(v.paint, {.zBack = -half + 0.55f,
                           .zFront = half - 0.55f,
                           .radius = radius,
                           .centreY = spec.height - 0.5f - radius,
                           .shell = spec.livery.body,
                           .bands = spec.livery.trim});
}

}  // namespace railmoor::vehicles
