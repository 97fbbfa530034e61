#pragma once
// A city button of the minimap: a press opens that city's detail panel when the player owns the
// station, else the purchase offer. From the station view it first closes that view.
#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"
#include "game/data/cities.h"

namespace railmoor {

class MiniMapMenuManager;

class CityButtonBehaviour : public engine::Component, public engine::IPointerClickHandler {
  public:
    Cities city = Cities::New_York;

    void Awake() override;
    void OnPointerClick(engine::PointerEventData& data) override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    MiniMapMenuManager* hub_ = nullptr;
};

}  // namespace railmoor
