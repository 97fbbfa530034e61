#pragma once
// The desktop keyboard mapping of the driving HUD: the "Vertical" and "Brake" axes move the
// throttle and brake sliders, and the "Camera", "Horn", "Bell" and "SafeBrake" axes press the HUD
// buttons of those names, once when the axis goes non-zero and once when it returns to 0.
// The HUD's objects are looked up by name only while a key is in play, so a HUD that is hidden
// or rebuilt is simply not reached.
#include <string_view>

#include "engine/core/component.h"

namespace railmoor {

class KeyboardController : public engine::Component {
  public:
    // Slider units per second at full axis.
    static constexpr float kSliderRate = 2;

    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    struct Press {
        std::string_view axis;
        std::string_view button;
        std::string_view downMessage;
        std::string_view upMessage;
        bool* isDown;
    };

    void MoveSlider(std::string_view axis, std::string_view slider);
    static void PressEdge(const Press& press);
    static void ReleaseEdge(const Press& press);

    bool buttonChangeCameraIsDown = false;
    bool buttonHornIsDown = false;
    bool buttonBellIsDown = false;
    bool buttonSafeBrakeIsDown = false;
};

}  // namespace railmoor
