/*
 * Turns each region into a named station template and places copies of it.
 * RegisterStationTemplates ties a region's path to BuildStation, and AddStation instantiates by
 * that same path, so registration has to come first. The template depends on the region alone; the
 * city goes into the CitieManager after instantiation.
 */
#include "content/stations/station_templates.h"

#include <cstdio>

#include "content/parts/body_kits.h"
#include "content/stations/station_layout.h"
#include "content/stations/station_stages.h"
#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "game/economy/citie_manager.h"

namespace railmoor::stations {

namespace {

// Pads to two digits, so stage 3 gives "Stage03". The 16 bytes just hold a non-negative int of ten
// digits with its terminator.
std::string StageName(int stage) {
    char name[16];
    std::snprintf(name, sizeof name, "Stage%02d", stage);
    return name;
}

}  // namespace

std::string StationTemplatePath(CityAnbient region) {
    return "Stations/Station_" + ToString(region);
}

void BuildStation(engine::GameObject& root, CityAnbient region) {
    const StationStyle& style = StyleFor(region);
    std::string key = StationTemplatePath(region);
    engine::GameObject& base = *engine::CreateGameObject("Platform", &root.transform());
    parts::BodyKits base_kits(key + "/Platform");
    BuildStationBase(base_kits, style);
    // The base is left out of levelStages, so it is not one of the stages tied to the level.
    base_kits.Attach(base);

    auto* manager = root.AddComponent<CitieManager>();
    for (int stage = 0; stage < kStageCount; ++stage) {
        engine::GameObject& object = *engine::CreateGameObject(StageName(stage), &root.transform());
        parts::BodyKits kits(key + "/" + StageName(stage));
        BuildStationStage(stage, kits, style);
        kits.Attach(object);
        // The position in levelStages is the stage number, so the loop must run upward from 0.
        manager->levelStages.push_back(&object);
    }
    // The convoy stands in the middle of the platform, facing along the line.
    manager->ConvoyPointPos =
        &engine::CreateGameObject("ConvoyPoint", &root.transform())->transform();
}

// Each lambda copies its region, since it may run after the loop variable is gone.
void RegisterStationTemplates() {
    for (CityAnbient region : {CityAnbient::desert, CityAnbient::florest, CityAnbient::snow})
        engine::Templates::Register(
            StationTemplatePath(region),
            [region](engine::GameObject& root) { BuildStation(root, region); });
}

CitieManager& AddStation(Cities city, CityAnbient region, const engine::Vector3& position,
                         const engine::Quaternion& rotation, engine::Transform* parent) {
    engine::GameObject* station =
        engine::Templates::Instantiate(StationTemplatePath(region), position, rotation, parent);
    auto* manager = station->GetComponent<CitieManager>();
    manager->citie = city;
    station->SetName("Station " + ToString(city));
    return *manager;
}

}  // namespace railmoor::stations
