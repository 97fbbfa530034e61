#pragma once
// A yard where every vehicle stands for a picture: each locomotive on its own track with its
// tender and two wagons coupled behind it as the station couples them, under a sun with shadows.
// The overview scene shows the whole yard; the others look at one group up close.
#include <string>
#include <string_view>
#include <vector>

namespace railmoor {

inline constexpr std::string_view kPreviewSceneName = "ContentPreview";

// Registers "ContentPreview" and, per engine model M, "ContentPreview/M" (its front),
// "ContentPreview/M/Side" (its running gear) and "ContentPreview/M/Train" (the wagons behind),
// and the landscape's "TerrainPreview".
void RegisterPreviewScenes();

}  // namespace railmoor
