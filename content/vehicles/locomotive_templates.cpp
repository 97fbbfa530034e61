#include "content/vehicles/locomotive_templates.h"

#include <algorithm>
#include <utility>

#include "content/parts/camera_points.h"
#include "content/parts/vehicle_parts.h"
#include "content/parts/vehicle_physics.h"
#include "content/vehicles/locomotive_builders.h"
#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "game/data/convoy_names.h"
#include "game/track/convoy_assembly.h"
#include "game/track/driver_gear.h"
#include "game/track/locomotive_settings.h"
#include "game/track/vort_train_engine.h"
#include "toolkit/scene_names.h"

namespace railmoor::vehicles {

namespace {

using Model = Train::TrainModels;

// The locomotive each mission convoy carries.
constexpr std::pair<ConvoyNames, Model> kMissionConvoys[] = {
    {ConvoyNames::CONVOY_181, Model::_181},
    {ConvoyNames::CONVOY_4268, Model::_4268},
    {ConvoyNames::CONVOY_BULET_TRAIN, Model::BULLET_TRAIN},
    {ConvoyNames::CONVOY_LK06, Model::LK06},
    {ConvoyNames::CONVOY_LK14, Model::LK14},
    {ConvoyNames::CONVOY_LS08, Model::LS08},
    {ConvoyNames::CONVOY_LT50, Model::LT50},
    {ConvoyNames::CONVOY_TE10M, Model::TE10M},
    {ConvoyNames::CONVOY_VIS, Model::VIS},
    {ConvoyNames::CONVOY_VORTAN, Model::VORTAN},
};

// A locomotive that pulls a tender car sits forward of its origin by the amount the convoy
// assembly takes off the first gap, so the tender couples up close.
float BodyAhead(const LocoDesign& design) {
    const TenderCar* tender = FindTenderCar(design.objectName);
    return tender && tender->correctionFirst < 0 ? -tender->correctionFirst : 0;
}

// Where the driver's eyes are, in the body's frame: in the cab, on the right, a little above the
// window sills, so the cab view looks out ahead along the line.
engine::Vector3 DriverEye(const LocoDesign& design) {
    const float half = design.length / 2;
    const BodyLayout& b = design.body;
    switch (design.style) {
        case LocoStyle::Steam: {
            const SteamLayout& s = design.steam;
            // Over the boiler's shoulder, through the spectacle glass.
            return {0.75f, s.boilerY + 0.75f, (s.cabBack + s.cabFront) / 2};
        }
        case LocoStyle::Hood: {
            const float cabFront = b.wideNose ? half - 0.3f : half - 3.0f;
            return {0.5f, b.floorY + 1.9f, cabFront - 0.8f};
        }
        case LocoStyle::Cowl:
            return {0.5f, b.floorY + 1.9f, half - 1.6f};
        case LocoStyle::SteepleCab:
            return {0.5f, b.floorY + 1.9f, 1.2f};
        case LocoStyle::Streamliner:
            return {0.5f, b.floorY + 1.8f, half - 8.0f};
    }
    return {0, b.floorY + 1.9f, 0};
}

}  // namespace

void BuildLocomotiveBody(parts::VehicleParts& vehicle, const LocoDesign& design) {
    switch (design.style) {
        case LocoStyle::Steam:
            BuildSteamLocomotive(vehicle, design);
            break;
        case LocoStyle::Hood:
            BuildHoodLocomotive(vehicle, design);
            break;
        case LocoStyle::Cowl:
            BuildCowlLocomotive(vehicle, design);
            break;
        case LocoStyle::SteepleCab:
            BuildSteepleCabLocomotive(vehicle, design);
            break;
        case LocoStyle::Streamliner:
            BuildStreamliner(vehicle, design);
            break;
    }
}

std::vector<LocomotivePath> LocomotivePaths() {
    std::vector<LocomotivePath> paths;
    for (const LocoDesign& design : LocomotiveDesigns())
        paths.push_back({Train(design.model).trainPrefabName, design.model});
    for (auto [convoy, model] : kMissionConvoys) {
        std::string path = MissionConvoyPrefabName(convoy);
        // Seven of the mission paths are the free-play ones.
        if (std::none_of(paths.begin(), paths.end(),
                         [&](const LocomotivePath& known) { return known.path == path; }))
            paths.push_back({std::move(path), model});
    }
    return paths;
}

engine::GameObject& BuildLocomotive(engine::GameObject& convoyRoot, const LocoDesign& design) {
    engine::GameObject& locomotive =
        *engine::CreateGameObject(design.objectName, &convoyRoot.transform());
    parts::VehicleParts vehicle(locomotive, std::string("Locomotive/") + design.objectName);
    BuildLocomotiveBody(vehicle, design);
    parts::AddCameraPoints(vehicle, DriverEye(design), design.length);
    vehicle.Finish(BodyAhead(design));
    parts::AddVehicleBody(vehicle, design.massTonnes * 1000);
    parts::AddLocomotiveTrigger(vehicle);
    auto* engine = locomotive.AddComponent<VortTrainEngine>();
    ApplySettings(SettingsFor(design.model), *engine);
    // The cab view's window overlay is the one of the engine's traction kind.
    engine->indexOfCab = static_cast<int32_t>(Train(design.model).trainType);
    // What the driving HUD works: the engine's sounds and the hook beside the arm. The sounds
    // hang below the locomotive: the convoy root's children are its vehicles and nothing else.
    AddDriverSounds(locomotive, Train(design.model).trainType);
    AddMailHook(locomotive);
    return locomotive;
}

void RegisterLocomotiveTemplates() {
    for (const LocomotivePath& entry : LocomotivePaths()) {
        const LocoDesign& design = DesignFor(entry.model);
        engine::Templates::Register(entry.path, [&design](engine::GameObject& root) {
            root.SetTag(names::kConvoyTag);
            BuildLocomotive(root, design);
        });
    }
}

}  // namespace railmoor::vehicles
