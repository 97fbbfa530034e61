#pragma once
// One builder per kind of wagon; each adds the running gear and body of a wagon row.
#include "content/vehicles/wagon_spec.h"

namespace railmoor::parts {
class VehicleParts;
struct ChassisSpec;
}  // namespace railmoor::parts

namespace railmoor::vehicles {

void BuildCoach(parts::VehicleParts& vehicle, const WagonSpec& spec);
void BuildOpenWagon(parts::VehicleParts& vehicle, const WagonSpec& spec);
void BuildFlatWagon(parts::VehicleParts& vehicle, const WagonSpec& spec);
void BuildTankWagon(parts::VehicleParts& vehicle, const WagonSpec& spec);
void BuildVan(parts::VehicleParts& vehicle, const WagonSpec& spec);
void BuildSteamTender(parts::VehicleParts& vehicle, const WagonSpec& spec);
void BuildBoosterUnit(parts::VehicleParts& vehicle, const WagonSpec& spec);

// The builder of a row's kind.
void BuildWagonBody(parts::VehicleParts& vehicle, const WagonSpec& spec);

// Bogies or two fixed axles as the row says, frame top at `frameTopY`.
void AddWagonChassis(parts::VehicleParts& vehicle, const WagonSpec& spec, float frameTopY,
                     bool frontGear = true);

}  // namespace railmoor::vehicles
