#pragma once
// The free-play scene: the railway world, the station cities with their convoy points, the
// station scene controller and the two menu hubs, the HUDs, the rails with the mail posts and
// the main camera. It is built over several frames, one piece per frame, while the loading
// screen shows its progress.
#include <memory>
#include <vector>

#include "engine/core/scene_manager.h"

namespace engine {
class Camera;
}

namespace railmoor {

struct DrivingHud;
struct FreePlayWorld;
// The world read by the first step, for the steps after it; null when it could not be read.
using SharedWorld = std::shared_ptr<std::shared_ptr<const FreePlayWorld>>;

// The railway world on its own, one piece per step: the sky and ground, the track, the tunnels,
// bridges and warning boards, the scenery, and the stations with their convoy points. Every
// scene set on the railway starts with these.
std::vector<engine::SceneStep> RailwayWorldSteps(SharedWorld world);
std::vector<engine::SceneStep> FreePlaySceneSteps();

// The main camera with its follow, fixed-offset, orbit, cab and showcase behaviours.
engine::Camera* BuildMainCamera(engine::Scene& scene);
// The driving HUD's camera button switches the driving views.
void WireDrivingViewButton(const DrivingHud& driving);

}  // namespace railmoor
