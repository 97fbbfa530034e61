#pragma once
// The wagon list's buy button: one wagon of the highlighted model into the park.
#include "engine/core/component.h"

namespace railmoor {

class MiniMapMenuManager;

class ButtonBuyBehaviour : public engine::Component {
  public:
    void OnPointerClick();

    ButtonBuyBehaviour();
    void Awake() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    MiniMapMenuManager* hub_ = nullptr;
};

}  // namespace railmoor
