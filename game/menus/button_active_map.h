#pragma once
// The last-station button of the station HUD, shown while the drive is paused: the map closes
// (time runs again), and the convoy is put back at the station it last stood at, ready for a
// paid departure.
#include "engine/core/component.h"

namespace railmoor {

class MiniMapMenuManager;

class ButtonActiveMap : public engine::Component {
  public:
    void ReturnToLastStation();

    ButtonActiveMap();
    void Awake() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    MiniMapMenuManager* hub_ = nullptr;
};

}  // namespace railmoor
