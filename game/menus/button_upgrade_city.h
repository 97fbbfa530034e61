#pragma once
// The upgrade button of the station detail panel: buys the next level of the station shown,
// brings the market up to date and lets the panel redraw.
#include "engine/core/component.h"

namespace railmoor {

class MiniMapDetailShowBehaviour;
class MiniMapMenuManager;

class ButtonUpgradeCity : public engine::Component {
  public:
    // The panel whose city this button upgrades.
    MiniMapDetailShowBehaviour* detail = nullptr;

    void OnPointerClick();

    ButtonUpgradeCity();
    void Awake() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    MiniMapMenuManager* hub_ = nullptr;
};

}  // namespace railmoor
