#pragma once
// The loading screen every scene switch passes through: the game's title over a dusk-blue
// backdrop, a striped progress bar with its percentage, a driving tip and the version line.
namespace engine {
class Scene;
}

namespace railmoor {

void BuildLoadingScene(engine::Scene& scene);

}  // namespace railmoor
