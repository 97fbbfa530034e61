#pragma once
// A wagon slot button of the station menu: a press asks the wagon drop-down to open for this
// slot.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

namespace railmoor {

class MainMenuManager;

class ButtonSelectedBehaviour : public engine::Component, public engine::IPointerClickHandler {
  public:
    // The slot index.
    int32_t wagonIndex = 0;

    void Awake() override;
    void OnPointerClick(engine::PointerEventData& data) override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    MainMenuManager* hub_ = nullptr;
};

}  // namespace railmoor
