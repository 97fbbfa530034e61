#pragma once
// Switches the locomotive's headlight with the hour: on from 20 h to 6 h and off through the
// day, each at the start of its span, unless the player has pressed the light button by hand
// since then. It works the headlight button, so the button's icon tells the truth; where the
// scene has no button (the previews) it switches the locomotive's lights itself.
#include "engine/core/component.h"
#include "engine/sky/day_cycle.h"

namespace engine {
class Light;
}

namespace railmoor {

class ButtonLight;

class LightFinder : public engine::Component {
  public:
    static constexpr float kOnFromHour = 20;
    static constexpr float kOffFromHour = 6;

    // State: the light as this component last left it (the button's on state).
    bool automaticLight = false;

    static bool IsNightHour(float hour) {
        return engine::HourInSpan(hour, kOnFromHour, kOffFromHour);
    }

    void Start() override;
    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    void SwitchTo(bool on, ButtonLight* button);
    bool LightsOn(ButtonLight* button) const;

    bool night_ = false;
    bool known_span_ = false;  // night_ holds the span of the last frame
    bool by_hand_ = false;     // the player switched it in this span
};

}  // namespace railmoor
