#pragma once
// One builder per kind of engine; each adds the body, running gear, lamps and smoke of a model
// row to the vehicle being built.
#include "content/vehicles/locomotive_design.h"

namespace railmoor::parts {
class VehicleParts;
}

namespace railmoor::vehicles {

void BuildSteamLocomotive(parts::VehicleParts& vehicle, const LocoDesign& design);
void BuildHoodLocomotive(parts::VehicleParts& vehicle, const LocoDesign& design);
void BuildCowlLocomotive(parts::VehicleParts& vehicle, const LocoDesign& design);
void BuildSteepleCabLocomotive(parts::VehicleParts& vehicle, const LocoDesign& design);
void BuildStreamliner(parts::VehicleParts& vehicle, const LocoDesign& design);

// A frame on two bogies as the row lays them out, its top at `frameTopY`.
void AddDesignChassis(parts::VehicleParts& vehicle, const LocoDesign& design, float frameTopY);

// The builder of a row's style.
void BuildLocomotiveBody(parts::VehicleParts& vehicle, const LocoDesign& design);

}  // namespace railmoor::vehicles
