#pragma once
// The headlight button: each press switches the locomotive's headlight on or off.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/sprite.h"

namespace engine {
class Image;
}  // namespace engine

namespace railmoor {

class ButtonLight : public engine::Component {
  public:
    engine::Image* iconButton = nullptr;
    // 0 off, 1 on.
    std::vector<engine::SpritePtr> imgsLight;
    bool lightOn = false;

    // Also reached by the HUD button "ButtonLight" ("OnButtonLightDown").
    ButtonLight();

    void OnLightClickDown();
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
