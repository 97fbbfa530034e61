/*
 * Turns a row's body measures into a bogie chassis plan shared by the cowl and hood builders. The
 * caller gives the frame height, since the cowl body uses floorY itself and the hood walkway needs
 * 0.12 below it.
 */
#include "content/parts/chassis.h"
#include "content/vehicles/locomotive_builders.h"

namespace railmoor::vehicles {

void AddDesignChassis(parts::VehicleParts& v, const LocoDesign& design, float frameTopY) {
    const BodyLayout& b = design.body;
    const Livery& l = design.livery;
    parts::AddBogieChassis(v, {.length = design.length,
                               .width = design.width,
                               .frameTopY = frameTopY,
                               .bogieCentres = b.bogieCentres,
                               .bogie = {b.bogieAxles, b.bogieWheelbase, b.wheelRadius, l.frame},
                               .frame = l.frame});
}

}  // namespace railmoor::vehicles
