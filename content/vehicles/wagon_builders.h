#pragma once
// One builder per kind of wagon; each adds the running gear and body of a wagon row.
#include "content/vehicles/wagon_design.h"

namespace railmoor::parts {
class VehicleParts;
struct ChassisPlan;
}  // namespace railmoor::parts

namespace railmoor::vehicles {

void BuildCoach(parts::VehicleParts& vehicle, const WagonDesign& design);
void BuildOpenWagon(parts::VehicleParts& vehicle, const WagonDesign& design);
void BuildFlatWagon(parts::VehicleParts& vehicle, const WagonDesign& design);
void BuildTankWagon(parts::VehicleParts& vehicle, const WagonDesign& design);
void BuildVan(parts::VehicleParts& vehicle, const WagonDesign& design);
void BuildSteamTender(parts::VehicleParts& vehicle, const WagonDesign& design);
void BuildBoosterUnit(parts::VehicleParts& vehicle, const WagonDesign& design);

// The builder of a row's kind.
void BuildWagonBody(parts::VehicleParts& vehicle, const WagonDesign& design);

// Bogies or two fixed axles as the row says, frame top at `frameTopY`.
void AddWagonChassis(parts::VehicleParts& vehicle, const WagonDesign& design, float frameTopY,
                     bool frontGear = true);

}  // namespace railmoor::vehicles
