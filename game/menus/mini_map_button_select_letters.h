#pragma once
// A tab of the station detail panel: a press brings its scroll view to the front and refreshes
// the panel.
#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace railmoor {

class ButtonSelectLetters : public engine::Component, public engine::IPointerClickHandler {
  public:
    // The delivery tab's view: its cards need a second refresh.
    static constexpr const char* kDeliveryScrollView = "Delevery Scroll View";

    // The tab's scroll view.
    engine::GameObject* panel = nullptr;

    // Hides every scroll view beside this button, shows `shown` and refreshes the detail panel.
    void OnSelectPanel(engine::GameObject* shown);

    void OnPointerClick(engine::PointerEventData& data) override;
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
