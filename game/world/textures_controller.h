#pragma once
// A town fading between day and night with the sky's hour: its windows (the renderers named
// "Glass" below this object, in stages not built yet too) glow through the evening and go
// dark towards noon.
#include "engine/core/component.h"
#include "engine/math/color.h"

namespace railmoor {

class TexturesController : public engine::Component {
  public:
    engine::Color windowGlow{0.9f, 0.58f, 0.26f, 1};  // at full night
    // State: 1 at midnight, 0 at noon, 1 again at 24 h.
    float fadeValue = 0;

    static float FadeValueAt(float hour) { return hour < 12 ? 1 - hour / 12 : hour / 12 - 1; }
    // How much of `windowGlow` shows at a fade value: none by day, full from late evening.
    static float WindowGlowAt(float fade);

    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    float shown_ = -1;  // the glow last written to the windows
};

}  // namespace railmoor
