#pragma once
// Keeps rain or snow round the scene's camera: its object stays `height` metres over the
// camera and level in the world, whatever the camera does or where the effect was hung, so the
// drops fall straight down round the viewer at every camera.
#include "engine/core/component.h"

namespace railmoor {

class FallAroundCamera : public engine::Component {
  public:
    float height = 8;  // of the object's centre over the camera

    void Awake() override { Place(); }
    void LateUpdate() override { Place(); }
    bool WantsFixedUpdate() const override { return false; }

  private:
    void Place();
};

}  // namespace railmoor
