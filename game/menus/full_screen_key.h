#pragma once
// F11 and Alt+Enter switch full screen in every game scene. They change the same stored setting
// as the settings screen's switch, so the choice survives a restart and an open settings screen
// shows it at once.
#include <array>
#include <string_view>

#include "engine/core/component.h"

namespace railmoor {

class FullScreenKey : public engine::Component {
  public:
    static constexpr std::string_view kToggleKey = "f11";
    // Either pressed while an Alt key is held.
    static constexpr std::array<std::string_view, 2> kEnterKeys{"return", "keypad enter"};
    static constexpr std::array<std::string_view, 2> kAltKeys{"left alt", "right alt"};

    void Update() override;
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
