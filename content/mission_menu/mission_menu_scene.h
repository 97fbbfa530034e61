#pragma once
// The mission menu scene: the railway world of free play, the menu's canvas and controller, and
// the showcase: the chosen route's convoy stands at its first station, facing its way, while the
// menu camera tours the locomotive's viewpoints.
#include <vector>

#include "engine/core/scene_manager.h"

namespace railmoor {

std::vector<engine::SceneStep> MissionMenuSceneSteps();

}  // namespace railmoor
