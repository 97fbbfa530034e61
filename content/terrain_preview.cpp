/*
 * Registers a scene that shows the packaged free-play world from the air. The first step loads the
 * world and builds sky and ground; the second adds the track, its structures, scenery and
 * stations, then the camera. The steps share one holder for the world, so they must run in the
 * listed order.
 */
#include "content/terrain_preview.h"

#include <memory>
#include <string>

#include "content/free_play/free_play_world.h"
#include "content/register_content.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"

namespace railmoor {
namespace {

// Over a town toward the land's highest summit.
void AerialCamera(engine::Scene& scene, const FreePlayWorld& world) {
    const RailwayTerrain& terrain = world.world.terrain;
    // The first of equal peaks wins. The heights must not be empty, as one is read in any case.
    size_t top = 0;
    for (size_t i = 0; i < terrain.heights.size(); ++i)
        if (terrain.heights[i] > terrain.heights[top])
            top = i;
    // Samples lie row by row along x: with a resolution of 4, index 6 is column 2 of row 1.
    const auto res = static_cast<size_t>(terrain.resolution);
    engine::Vector3 summit{terrain.originX + terrain.cellSize * static_cast<float>(top % res),
                           terrain.heights[top],
                           terrain.originZ + terrain.cellSize * static_cast<float>(top / res)};
    // The town nearest the summit, seen from behind and above it.
    engine::Vector3 town = world.line.PointAt(0);
    // The start of the line remains the choice when there is no station or none is nearer.
    for (const RailwayStation& station : world.world.layout.stations) {
        engine::Vector3 at = world.line.PointAt(station.zoneStart + station.zoneLength / 2);
        if ((at - summit).SqrMagnitude() < (town - summit).SqrMagnitude())
            town = at;
    }
    // Runs level from summit to town, so the eye lands 160 m beyond the town on the side away from
    // the summit. The 75 m count from the ground under the eye.
    engine::Vector3 back = town - summit;
    back.y = 0;
    engine::Vector3 eye = town + back.Normalized() * 160;
    eye.y = terrain.HeightAt(eye.x, eye.z) + 75;
    engine::GameObject* object = scene.CreateObject("Main Camera");
    object->SetTag("MainCamera");
    object->transform().SetPosition(eye);
    // Aims 30% of the way to the summit: a peak 1000 m off and 200 m higher puts the target 300 m
    // past the town, 60 m up.
    object->transform().LookAt(town + (summit - town) * 0.3f);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->fieldOfView = 55;
    camera->nearClipPlane = 1;
    camera->farClipPlane = 5000;
}

}  // namespace

void RegisterTerrainPreviewScene() {
    // A slot captured by both steps: each load refills it, and it keeps the world alive between
    // them.
    auto world = std::make_shared<std::shared_ptr<const FreePlayWorld>>();
    engine::SceneManager::Register(std::string(kTerrainPreviewSceneName), kTerrainPreviewSceneIndex,
                                   std::vector<engine::SceneStep>{
                                       [world](engine::Scene& scene) {
                                           RegisterContent();
                                           *world = PackagedFreePlayWorld();
                                           BuildSky(scene);
                                           if (*world)
                                               BuildGround(scene, **world);
                                       },
                                       [world](engine::Scene& scene) {
                                           // Without a world the scene keeps just its sky, and no
                                           // camera is made.
                                           if (!*world)
                                               return;
                                           BuildTrackBed(scene, (*world)->line);
                                           BuildTunnels(scene, **world);
                                           BuildBridges(scene, **world);
                                           BuildScenery(scene, **world);
                                           BuildStations(scene, **world);
                                           AerialCamera(scene, **world);
                                       },
                                   });
}

}  // namespace railmoor
