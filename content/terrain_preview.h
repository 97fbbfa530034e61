#pragma once
// "TerrainPreview": the free-play landscape (its terrain tiles, track, scenery and stations)
// seen from the air, with no train and no menus, for looking at the ground as a whole.
#include <string_view>

namespace railmoor {

inline constexpr std::string_view kTerrainPreviewSceneName = "TerrainPreview";
inline constexpr int kTerrainPreviewSceneIndex = 95;

void RegisterTerrainPreviewScene();

}  // namespace railmoor
