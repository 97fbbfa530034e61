#pragma once
// The mission scene: the free-play railway and world with every town at its full size, a
// blinking stop marker at each station for each running direction, the driving HUD and camera
// of free play, the mission panels, the ConvoySpawner on the scene's track path and the
// MissionController that plays the stored route and then returns to the mission menu.
#include <vector>

#include "engine/core/scene_manager.h"

namespace railmoor {

std::vector<engine::SceneStep> MissionSceneSteps();

}  // namespace railmoor
