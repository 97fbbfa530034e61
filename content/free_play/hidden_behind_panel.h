#pragma once
// Keeps a control out of sight and out of reach while a panel that covers it is open (the panel
// active on an enabled canvas), so nothing of it sticks out around the panel's edges. The control
// stays active: its routines go on.
#include "engine/core/component.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace railmoor {

class HiddenBehindPanel : public engine::Component {
  public:
    engine::GameObject* panel = nullptr;

    void Awake() override;
    void LateUpdate() override;
    bool WantsFixedUpdate() const override { return false; }

    bool Covered() const;

  private:
    engine::CanvasGroup* group_ = nullptr;
};

}  // namespace railmoor
