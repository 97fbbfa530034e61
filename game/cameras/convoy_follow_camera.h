#pragma once
// The driving view: the camera rides behind and above the locomotive, looking a little ahead
// of it, and eases after it so that curves and slopes swing the view gently.
#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace railmoor {

class ConvoyFollowCamera : public engine::Component {
  public:
    float distance = 28;  // behind the locomotive, metres
    float height = 9;
    float lookAhead = 60;
    // How quickly the camera closes on where it should be: the fraction of the gap left after
    // one second.
    float lag = 0.02f;

    void LateUpdate() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    bool placed_ = false;
};

}  // namespace railmoor
