#pragma once
// The driving HUD's clock beside the pause button: the game's hour on a small round face.
namespace engine {
class GameObject;
}

namespace railmoor {

void BuildHudClock(engine::GameObject& panel);

}  // namespace railmoor
