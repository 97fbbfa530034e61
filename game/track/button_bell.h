#pragma once
// The bell button: rings the bell at full volume while pressed.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/sprite.h"

namespace engine {
class Image;
}  // namespace engine

namespace railmoor {

class SoundController;

class ButtonBell : public engine::Component {
  public:
    engine::Image* iconButton = nullptr;
    // 0 idle, 1 pressed.
    std::vector<engine::SpritePtr> imgsBell;
    SoundController* soundController = nullptr;

    // Also reached by the HUD button "ButtonBell" ("OnButtonBellDown", "OnButtonBellUp").
    ButtonBell();

    void OnBellClickDown();
    // One fade step of the bell, not a whole fade.
    void OnBellClickUp();
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
