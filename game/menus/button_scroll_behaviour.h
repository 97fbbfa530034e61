#pragma once
// The wagon list after a drag: the model nearest the slot's indicator becomes the highlighted
// one, and the list settles it under the slot.
#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

namespace railmoor {

class DropDownWagonSelectorBehaviour;
class MainMenuManager;

class ButtonScrollBehaviour : public engine::Component, public engine::IEndDragHandler {
  public:
    // The settling slide is gentler than a touch's.
    static constexpr float kSettleSpeed = 500;

    void OnEndDrag(engine::PointerEventData&) override { EndDrag(); }
    void EndDrag();

    void Awake() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    MainMenuManager* hub_ = nullptr;
    DropDownWagonSelectorBehaviour* dropDown_ = nullptr;
};

}  // namespace railmoor
