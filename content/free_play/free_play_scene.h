#pragma once
// The free-play scene: the railway world, the station cities with their convoy points, the
// station scene controller and the two menu hubs, the HUDs, the rails with the mail posts and
// the main camera. It is built over several frames, one piece per frame, while the loading
// screen shows its progress.
#include <vector>

#include "engine/core/scene_manager.h"

namespace railmoor {

std::vector<engine::SceneStep> FreePlaySceneSteps();

}  // namespace railmoor
