#pragma once
// Forces the banner off (or on) while its panel is shown: shortly after it appears and then every
// 0.75 seconds. The driving HUD leaves the banner alone while the station HUD is up.
#include <cstdint>

#include "engine/core/component.h"

namespace railmoor {

class HideShowBannerWhileEnabled : public engine::Component {
  public:
    enum class HideShow : int32_t { HIDE_BANNER_WHILE_ENABLED = 0, SHOW_BANNER_WHILE_ENABLED = 1 };
    HideShow actionWhileEnabled = HideShow::HIDE_BANNER_WHILE_ENABLED;

    HideShowBannerWhileEnabled();
    void OnEnable() override;
    void OnDisable() override;
    void Apply();
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
