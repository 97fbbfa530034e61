#include "content/vehicles/wagon_templates.h"

#include <string>

#include "content/parts/vehicle_parts.h"
#include "content/parts/vehicle_physics.h"
#include "content/vehicles/locomotive_spec.h"
#include "content/vehicles/wagon_builders.h"
#include "content/vehicles/wagon_spec.h"
#include "engine/resources/templates.h"
#include "game/track/convoy_assembly.h"

namespace railmoor::vehicles {

namespace {

// A tender car whose first gap the convoy assembly widens sits forward of its origin by as
// much, so it couples up close to its engine and the next wagon close to it.
float BodyAhead(const WagonSpec& spec) {
    if (spec.kind != WagonKind::SteamTender && spec.kind != WagonKind::BoosterUnit)
        return 0;
    const TenderCar* tender = FindTenderCar(SpecFor(spec.engine).objectName);
    return tender && tender->correctionFirst > 0 ? tender->correctionFirst : 0;
}

}  // namespace

void BuildWagonBody(parts::VehicleParts& vehicle, const WagonSpec& spec) {
    switch (spec.kind) {
        case WagonKind::Coach:
            BuildCoach(vehicle, spec);
            break;
        case WagonKind::OpenBox:
            BuildOpenWagon(vehicle, spec);
            break;
        case WagonKind::Flat:
            BuildFlatWagon(vehicle, spec);
            break;
        case WagonKind::Tank:
            BuildTankWagon(vehicle, spec);
            break;
        case WagonKind::SlattedVan:
        case WagonKind::BoxVan:
            BuildVan(vehicle, spec);
            break;
        case WagonKind::SteamTender:
            BuildSteamTender(vehicle, spec);
            break;
        case WagonKind::BoosterUnit:
            BuildBoosterUnit(vehicle, spec);
            break;
    }
}

void BuildWagon(engine::GameObject& root, const WagonSpec& spec) {
    parts::VehicleParts vehicle(root, std::string(spec.path));
    BuildWagonBody(vehicle, spec);
    vehicle.Finish(BodyAhead(spec));
    parts::AddVehicleBody(vehicle, spec.massTonnes * 1000);
}

void RegisterWagonTemplates() {
    for (const WagonSpec& spec : WagonSpecs())
        engine::Templates::Register(std::string(spec.path),
                                    [&spec](engine::GameObject& root) { BuildWagon(root, spec); });
}

}  // namespace railmoor::vehicles
