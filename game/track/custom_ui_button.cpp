/*
 * Turns presses and clicks into a picture change followed by a message to the target. checkButton
 * decides which handlers act: the down and up handlers return at once on a switch, the click
 * handler on a push button, so a single press is not reported both ways.
 */
#include "game/track/custom_ui_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/object_liveness.h"
#include "toolkit/scene_names.h"

namespace railmoor {

CustomUiButton::CustomUiButton() {
    RegisterMethod("OnPointerDown", [this] { OnPointerDown(); });
    RegisterMethod("OnPointerUp", [this] { OnPointerUp(); });
    RegisterMethod(messages::kOnClick, [this] { OnClick(); });
    RegisterMethod(messages::kMessageOnPointerDown, [this] { MessageOnPointerDown(); });
    RegisterMethod(messages::kMessageOnPointerUp, [this] { MessageOnPointerUp(); });
}

void CustomUiButton::OnPointerDown() {
    if (checkButton)
        return;
    Show(spritebuttonDown);
    Send("Down");
}

void CustomUiButton::OnPointerUp() {
    if (checkButton)
        return;
    Show(spritebuttonUp);
    Send("Up");
}

void CustomUiButton::OnClick() {
    if (!checkButton)
        return;
    // Flipped before the message goes out, so a receiver that reads buttonChecked() sees the new
    // state.
    buttonChecked_ = !buttonChecked_;
    Show(buttonChecked_ ? spritebuttonDown : spritebuttonUp);
    Send("Click");
}

void CustomUiButton::Show(const engine::SpritePtr& sprite) {
    auto* image = GetComponent<engine::Image>();
    // A button without its own pictures keeps the one it has.
    if (image && sprite)
        image->sprite = sprite;
}

void CustomUiButton::Send(const char* suffix) {
    // A target that fails this test gets no message, though the picture has already changed.
    if (engine::IsLiveObject(eventTarget))
        eventTarget->SendMessage("On" + gameObject().name() + suffix);
}

}  // namespace railmoor
