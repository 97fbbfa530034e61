/*
 * Derives one visible state from the interactable flag, the canvas groups and two pointer flags,
 * and shows it on the target graphic. Pointer events change a flag and call ApplyState, which
 * recomputes the state and records it in shown_. LateUpdate compares that record with the current
 * state to catch changes that arrive without an event.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // While inactive only the flag is stored; OnEnable shows it later.
    if (IsActiveAndEnabled())
        ApplyState(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

// The order sets the priority. A press dragged off the control reads as Normal and becomes Pressed
// again when the pointer returns, since pointer_down_ is still set.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (pointer_down_ && pointer_inside_)
        return SelectionState::Pressed;
    if (pointer_inside_)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Awake() {
    if (!targetGraphic)
        targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyState(true);
}

void Selectable::OnDisable() {
    // Cleared before ApplyState, so the control does not keep a hover or press look from before it
    // was disabled.
    pointer_inside_ = pointer_down_ = false;
    ApplyState(true);
}

void Selectable::LateUpdate() {
    if (!shown_valid_ || currentSelectionState() != shown_)
        ApplyState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    // The pointer flags are tracked even when the control is not interactable, so it shows the
    // right state as soon as it becomes so.
    pointer_inside_ = true;
    ApplyState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointer_inside_ = false;
    ApplyState(false);
}

void Selectable::OnPointerDown(PointerEventData&) {
    pointer_down_ = true;
    ApplyState(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointer_down_ = false;
    ApplyState(false);
}

void Selectable::ApplyState(bool instant) {
    SelectionState state = currentSelectionState();
    // Recorded even without a target graphic, or LateUpdate would reapply the state every frame.
    shown_ = state;
    shown_valid_ = true;
    if (!targetGraphic)
        return;
    switch (transition) {
        case Transition::None:
            break;
        case Transition::ColorTint: {
            Color tint = colors.normalColor;
            if (state == SelectionState::Highlighted)
                tint = colors.highlightedColor;
            if (state == SelectionState::Pressed)
                tint = colors.pressedColor;
            if (state == SelectionState::Disabled)
                tint = colors.disabledColor;
            targetGraphic->CrossFadeColor(tint * colors.colorMultiplier,
                                          instant ? 0 : colors.fadeDuration, true, true);
            break;
        }
        case Transition::SpriteSwap:
            // A target that is not an Image is left alone. Normal, or a state with no sprite
            // assigned, sets a null override.
            if (auto* image = dynamic_cast<Image*>(targetGraphic)) {
                SpritePtr sprite;
                if (state == SelectionState::Highlighted)
                    sprite = spriteState.highlightedSprite;
                if (state == SelectionState::Pressed)
                    sprite = spriteState.pressedSprite;
                if (state == SelectionState::Disabled)
                    sprite = spriteState.disabledSprite;
                image->overrideSprite = sprite;
            }
            break;
    }
}

}  // namespace engine
