#pragma once
// The driving HUD's camera button: a press moves the locomotive now in the scene to its next
// view. The locomotive is looked up at each press, since every respawn makes a new one.
#include "engine/core/component.h"

namespace railmoor {

class ButtonChangeCamera : public engine::Component {
  public:
    // Reached as "OnButtonChangeCameraDown" and "OnButtonChangeCameraUp" from the HUD button.
    ButtonChangeCamera();
    void OnChangeCameraDown();
    void OnChangeCameraUp() {}
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
