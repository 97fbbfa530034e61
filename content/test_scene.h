#pragma once
// A small stand-in scene the app shows until the game's own scenes exist: hills, a curving
// line of track through a station with a building, crates, a tank, lamps and trees, under a
// sun with shadows, fog and a sky, seen by one camera.
#include <string_view>

namespace engine {
class Scene;
}

namespace railmoor {

inline constexpr std::string_view kTestSceneName = "TestScene";
// Past the game's own scenes (0 .. 2), so that loading by build index reaches those.
inline constexpr int kTestSceneIndex = 90;

// Registers it with the scene manager at kTestSceneIndex.
void RegisterTestScene();
void BuildTestScene(engine::Scene& scene);

}  // namespace railmoor
