#pragma once
// Lets the device back key (Escape) press the close button on the same object: once per press,
// on the key going down, however long it is held.
#include "engine/core/component.h"

namespace railmoor {

class NuvButtonCloseInvoke : public engine::Component {
  public:
    static constexpr const char* kBackKey = "escape";

    void Update() override;
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
