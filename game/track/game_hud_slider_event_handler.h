#pragma once
// On a driving slider: a finger going down on it asks the locomotive whether the sliders are
// held by the safe brake.
#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

namespace railmoor {

class GameHUDSliderEventHandler : public engine::Component, public engine::IPointerDownHandler {
  public:
    void OnPointerDown(engine::PointerEventData& data) override;
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
