#pragma once
// The horn button: the horn swells while it is held and fades when it is let go, and the
// locomotive's smoke puffs up meanwhile.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/sprite.h"

namespace engine {
class Image;
}  // namespace engine

namespace railmoor {

class SoundController;
class VortTrainEngine;

class ButtonHorn : public engine::Component {
  public:
    engine::Image* iconButton = nullptr;
    // 0 idle, 1 pressed.
    std::vector<engine::SpritePtr> imgsHorn;
    SoundController* soundController = nullptr;
    VortTrainEngine* dte = nullptr;

    ButtonHorn();

    void OnButtonHornDown();
    void OnButtonHornUp();
    bool WantsFixedUpdate() const override { return false; }

  private:
    void FindConvoy();
    void ScaleSmoke(float factor) const;
};

}  // namespace railmoor
