/*
 * Registers a template for each wagon row and builds the wagon when that template's callback runs.
 * BuildWagon gathers the parts through BuildWagonBody, finishes them with the forward shift from
 * BodyAhead, then adds the physics body.
 */
#include "content/vehicles/wagon_templates.h"

#include <string>

#include "content/parts/vehicle_parts.h"
#include "content/parts/vehicle_physics.h"
#include "content/vehicles/locomotive_design.h"
#include "content/vehicles/wagon_builders.h"
#include "content/vehicles/wagon_design.h"
#include "engine/resources/templates.h"
#include "game/track/convoy_assembly.h"

namespace railmoor::vehicles {

namespace {

// A tender car whose first gap the convoy assembly widens sits forward of its origin by as
// much, so it couples up close to its engine and the next wagon close to it.
float BodyAhead(const WagonDesign& design) {
    if (design.kind != WagonKind::SteamTender && design.kind != WagonKind::BoosterUnit)
        return 0;
    const TenderCar* tender = FindTenderCar(DesignFor(design.engine).objectName);
    // No tender entry, or a correction of zero or less, means no shift; 0.4 moves the body 0.4
    // ahead.
    return tender && tender->correctionFirst > 0 ? tender->correctionFirst : 0;
}

}  // namespace

// There is no default case, so a new WagonKind adds no parts until it gets one here. BuildVan
// serves two kinds and reads the kind again itself.
void BuildWagonBody(parts::VehicleParts& vehicle, const WagonDesign& design) {
    switch (design.kind) {
        case WagonKind::Coach:
            BuildCoach(vehicle, design);
            break;
        case WagonKind::OpenBox:
            BuildOpenWagon(vehicle, design);
            break;
        case WagonKind::Flat:
            BuildFlatWagon(vehicle, design);
            break;
        case WagonKind::Tank:
            BuildTankWagon(vehicle, design);
            break;
        case WagonKind::SlattedVan:
        case WagonKind::BoxVan:
            BuildVan(vehicle, design);
            break;
        case WagonKind::SteamTender:
            BuildSteamTender(vehicle, design);
            break;
        case WagonKind::BoosterUnit:
            BuildBoosterUnit(vehicle, design);
            break;
    }
}

void BuildWagon(engine::GameObject& root, const WagonDesign& design) {
    parts::VehicleParts vehicle(root, std::string(design.path));
    BuildWagonBody(vehicle, design);
    vehicle.Finish(BodyAhead(design));
    // The table gives tonnes, so 14 becomes 14000.
    parts::AddVehicleBody(vehicle, design.massTonnes * 1000);
}

void RegisterWagonTemplates() {
    // The callback keeps a reference to the row, not a copy, so the rows must outlive the
    // registered templates.
    for (const WagonDesign& design : WagonDesigns())
        engine::Templates::Register(std::string(design.path), [&design](engine::GameObject& root) {
            BuildWagon(root, design);
        });
}

}  // namespace railmoor::vehicles
