#pragma once
// The safe-brake button's icon and latch. The HUD's "ButtonSafeBrake" switch itself is wired to
// the sound controller when that starts; this handler serves other bindings of the same latch.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/sprite.h"

namespace engine {
class Image;
}  // namespace engine

namespace railmoor {

class SoundController;
class VortTrainEngine;

class ButtonSafeBrake : public engine::Component {
  public:
    engine::Image* iconButton = nullptr;
    std::vector<engine::SpritePtr> imgsBrake;
    SoundController* soundController = nullptr;
    VortTrainEngine* dte = nullptr;

    ButtonSafeBrake();

    void OnButtonSafeBrake();
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
