#include "content/free_play/free_play_world.h"
#include "content/scenery/ambient_life.h"
#include "content/stations/station_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/economy/citie_manager.h"
#include "game/world/textures_controller.h"

namespace railmoor {

std::vector<CitieManager*> BuildStations(engine::Scene& scene, const FreePlayWorld& world) {
    std::vector<CitieManager*> managers;
    engine::GameObject* stations = scene.CreateObject("Stations");
    // The towns' windows light up through the evening.
    stations->AddComponent<TexturesController>();
    engine::Transform& parent = stations->transform();
    for (const RailwayStation& s : world.world.layout.stations) {
        // The station's platform is centred on its origin; the zone's middle puts it along the
        // whole stopping zone.
        float middle = s.zoneStart + s.zoneLength / 2;
        CitieManager& manager = stations::AddStation(
            s.city, s.region, world.line.PointAt(middle),
            engine::Quaternion::LookRotation(world.line.DirectionAt(middle)), &parent);
        manager.ConvoyPointPos->SetPositionAndRotation(s.convoyPoint, s.convoyRotation);
        scenery::AddTownLife(manager.transform(), s.region, static_cast<unsigned>(s.city));
        managers.push_back(&manager);
    }
    return managers;
}

}  // namespace railmoor
