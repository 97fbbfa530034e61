#pragma once
// One wagon model of the station's wagon list: the first touch highlights it (the list slides
// it under the slot being edited), a second touch puts a wagon of that model into the slot.
#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"
#include "game/data/wagon.h"

namespace railmoor {

class MainMenuManager;

class ButtonWagonSelectedBehaviour : public engine::Component, public engine::IPointerClickHandler {
  public:
    // Speed of the list's slide after a touch, canvas units per second.
    static constexpr float kSelectionSpeed = 4500;

    Wagon::WagonModels wagonModel = Wagon::WagonModels::Empty;
    bool selected = false;

    void OnPointerClick(engine::PointerEventData& data) override;
    // The same as a touch, from a swap button.
    void OnSwap();

    void Awake() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    MainMenuManager* hub_ = nullptr;
};

}  // namespace railmoor
