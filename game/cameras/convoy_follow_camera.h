#pragma once
// The driving view: the camera rides behind and above the locomotive, looking ahead along the
// line, and eases after it so that curves and slopes swing the view gently. The HUD's view
// button ("OnButtonChangeCameraDown") steps through a few such views: close behind, high
// behind, and alongside.
#include <array>

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace railmoor {

class ConvoyFollowCamera : public engine::Component {
  public:
    struct View {
        float distance;   // behind the locomotive, metres
        float height;     // above it
        float side;       // to its right
        float lookAhead;  // the point looked at, ahead of it
    };
    std::array<View, 3> views{{{30, 11, 0, 20}, {55, 26, 0, 40}, {6, 3, 14, 25}}};
    int view = 0;
    // The fraction of the gap to where the camera should be that is left after one second.
    float lag = 0.02f;

    ConvoyFollowCamera();
    // The next view, round to the first.
    void NextView();

    void LateUpdate() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    bool placed_ = false;
};

}  // namespace railmoor
