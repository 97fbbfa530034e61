#pragma once
// The first scene of the game: the permission gate on a plain dark screen, which goes on to the
// loading scene at once.
namespace engine {
class Scene;
}

namespace railmoor {

void BuildStartScene(engine::Scene& scene);

}  // namespace railmoor
