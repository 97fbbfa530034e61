#pragma once
// The world of the free-play scene, built from the packaged line: the ground's heightfield, the
// track along the path with its ballast, sleepers and rails, the tunnels and bridges, the
// warning boards before the tight curves, the trees and rocks of each region, and the sky.
#include <memory>
#include <vector>

#include "content/free_play/track_line.h"
#include "game/track/train_path_item.h"
#include "game/world/railway_world.h"

namespace engine {
class Scene;
}

namespace railmoor {

class CitieManager;
class RailwayController;
class SpotLightController;
struct TrackBedParts;
struct SceneryParts;

struct FreePlayWorld {
    RailwayWorld world;
    TrainPath path;
    TrackLine line{TrainPath{}};
    // The line's ballast, rails and sleepers, made once: every load of a scene on the line lays
    // the same meshes.
    std::shared_ptr<const TrackBedParts> bed;
    // Its trees and rocks, the same way (null where the terrain has no land).
    std::shared_ptr<const SceneryParts> scenery;
};

// The world read from the packaged resources now; null, after one error line naming the
// resource, when a world file or the track path is missing or damaged.
std::shared_ptr<const FreePlayWorld> LoadFreePlayWorld();
// The same, read once per run.
std::shared_ptr<const FreePlayWorld> PackagedFreePlayWorld();

void BuildSky(engine::Scene& scene);
// The heightfield, with the ground dug out of the tunnels' mouths so that the bores are open.
void BuildGround(engine::Scene& scene, const FreePlayWorld& world);
std::shared_ptr<const TrackBedParts> MakeTrackBed(const TrackLine& line);
void BuildTrackBed(engine::Scene& scene, const TrackBedParts& bed);
void BuildTrackBed(engine::Scene& scene, const TrackLine& line);
void BuildTunnels(engine::Scene& scene, const FreePlayWorld& world);
void BuildBridges(engine::Scene& scene, const FreePlayWorld& world);
void BuildWarningBoards(engine::Scene& scene, const RailwayLayout& layout);
std::shared_ptr<const SceneryParts> MakeScenery(const FreePlayWorld& world);
// Lays the world's scenery, or scenery made now for a world that holds none.
void BuildScenery(engine::Scene& scene, const FreePlayWorld& world);
// A station of its region's style per city, its platform along the city's zone of the line and
// its convoy point where the layout puts it; returns their managers in layout order.
std::vector<CitieManager*> BuildStations(engine::Scene& scene, const FreePlayWorld& world);
// The mail posts on both sides of the line, with the places where the bags hang for the mail
// hook, handed to the rails controller that lays the bags at each departure.
RailwayController* BuildMailPosts(engine::Scene& scene, const FreePlayWorld& world);
// The weather controller and a trigger round each city's region that sets the weather there.
void BuildWeather(engine::Scene& scene, const FreePlayWorld& world);
// A floodlight place at both ends of every station's platform, under the controller that puts
// the masts up for the running direction at each departure.
SpotLightController* BuildStationSpotlights(engine::Scene& scene, const FreePlayWorld& world);

}  // namespace railmoor
