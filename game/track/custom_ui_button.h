#pragma once
// A driving HUD button. A push button shows its down picture while pressed and sends
// "On<name>Down" and "On<name>Up" to its event target; a switch (checkButton) flips on each click,
// shows the down picture while checked and sends "On<name>Click". <name> is the button object's
// name, so "ButtonHorn" sends "OnButtonHornDown". The keyboard mapping presses it through the
// named methods "MessageOnPointerDown", "MessageOnPointerUp" and "OnClick".
#include <string>

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/sprite.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace railmoor {

class CustomUiButton : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler {
  public:
    engine::SpritePtr spritebuttonUp, spritebuttonDown;
    // Receives the messages; every component on it with a method of that name runs it.
    engine::GameObject* eventTarget = nullptr;
    bool checkButton = false;

    CustomUiButton();

    bool buttonChecked() const { return buttonChecked_; }

    void OnPointerDown();
    void OnPointerUp();
    void OnClick();
    void MessageOnPointerDown() { OnPointerDown(); }
    void MessageOnPointerUp() { OnPointerUp(); }

    void OnPointerDown(engine::PointerEventData&) override { OnPointerDown(); }
    void OnPointerUp(engine::PointerEventData&) override { OnPointerUp(); }
    void OnPointerClick(engine::PointerEventData&) override { OnClick(); }
    bool WantsFixedUpdate() const override { return false; }

  private:
    void Show(const engine::SpritePtr& sprite);
    void Send(const char* suffix);

    bool buttonChecked_ = false;
};

}  // namespace railmoor
