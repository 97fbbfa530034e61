#pragma once
// The wagon list's couple button: the same as a second touch on the highlighted model.
#include "engine/core/component.h"

namespace railmoor {

class SwapButton : public engine::Component {
  public:
    void OnClick();

    SwapButton();
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
