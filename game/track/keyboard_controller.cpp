/*
 * Polls the input axes once per frame and plays them into the HUD through the same sliders and
 * button messages that the pointer uses. Sliders move for as long as their axis is held, while
 * buttons react to changes, remembered between frames in one flag per button.
 */
#include "game/track/keyboard_controller.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/slider.h"
#include "toolkit/scene_names.h"

namespace railmoor {
namespace {

// An object that is not found drops the message silently.
void SendTo(std::string_view object, std::string_view message) {
    if (engine::GameObject* target = engine::GameObject::Find(object))
        target->SendMessage(message);
}

}  // namespace

void KeyboardController::Update() {
    // Rebuilt at each update because the entries point at this component's own flags. The safe
    // brake is sent a click where the others get a pointer-down.
    const std::array<Press, 4> presses{{
        {"Camera", names::kButtonChangeCamera, messages::kMessageOnPointerDown,
         messages::kMessageOnPointerUp, &buttonChangeCameraIsDown},
        {"Horn", names::kButtonHorn, messages::kMessageOnPointerDown, messages::kMessageOnPointerUp,
         &buttonHornIsDown},
        {"Bell", names::kButtonBell, messages::kMessageOnPointerDown, messages::kMessageOnPointerUp,
         &buttonBellIsDown},
        {"SafeBrake", names::kButtonSafeBrake, messages::kOnClick, messages::kMessageOnPointerUp,
         &buttonSafeBrakeIsDown},
    }};
    MoveSlider("Vertical", names::kSliderThrottle);
    for (const Press& press : presses)
        PressEdge(press);
    MoveSlider("Brake", names::kSliderBrake);
    for (const Press& press : presses)
        ReleaseEdge(press);
}

void KeyboardController::MoveSlider(std::string_view axis, std::string_view slider) {
    const float value = engine::Input::GetAxis(axis);
    if (value == 0)
        return;
    engine::GameObject* object = engine::GameObject::Find(slider);
    auto* control = object ? object->GetComponent<engine::Slider>() : nullptr;
    // A latched safe brake makes the sliders refuse every input, the keys included.
    if (control && control->IsInteractable())
        control->SetValue(control->value() + kSliderRate * value * engine::Time::deltaTime());
}

void KeyboardController::PressEdge(const Press& press) {
    if (engine::Input::GetAxis(press.axis) == 0 || *press.isDown)
        return;
    *press.isDown = true;
    // The flag is already set here whether or not the button exists, so a key held while the HUD
    // is hidden does not press the button when it reappears.
    SendTo(press.button, press.downMessage);
}

void KeyboardController::ReleaseEdge(const Press& press) {
    // Only a press recorded earlier is released, so an idle axis sends nothing.
    if (engine::Input::GetAxis(press.axis) != 0 || !*press.isDown)
        return;
    *press.isDown = false;
    SendTo(press.button, press.upMessage);
}

}  // namespace railmoor
