#pragma once
// The cash panel: whenever it is shown its rewarded-video offer can be pressed again.
#include "engine/core/component.h"

namespace engine {
class Button;
}  // namespace engine

namespace railmoor {

class PanelMoney : public engine::Component {
  public:
    engine::Button* videoButton = nullptr;

    void OnEnable() override;
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
