#pragma once
// The free-play scene: the railway world, the station cities with their convoy points, the
// station scene controller and the two menu hubs, the HUDs, the rails with the mail posts and
// the main camera. It is built over several frames, one piece per frame, while the loading
// screen shows its progress.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/scene_manager.h"

namespace engine {
class Camera;
}

namespace railmoor {

class CitieManager;
struct DrivingHud;
struct FreePlayWorld;

std::vector<engine::SceneStep> FreePlaySceneSteps();

// The railway world's steps, which every scene on the line shares: sky and ground, the track
// bed, tunnels, bridges and warning boards, the scenery, and the stations (then `atStations`,
// with the stations' managers in layout order). The first step fills `world`; null, the world
// did not load and the later steps build nothing.
using FreePlayWorldHolder = std::shared_ptr<std::shared_ptr<const FreePlayWorld>>;
using StationsHook =
    std::function<void(engine::Scene&, const FreePlayWorld&, const std::vector<CitieManager*>&)>;
std::vector<engine::SceneStep> RailwayWorldSteps(const FreePlayWorldHolder& world,
                                                 StationsHook atStations);
// The main camera with its follow, fixed-offset, orbit, cab and showcase behaviours.
engine::Camera* BuildMainCamera(engine::Scene& scene);
// The driving HUD's camera button switches the driving views.
void WireDrivingViewButton(const DrivingHud& driving);

}  // namespace railmoor
