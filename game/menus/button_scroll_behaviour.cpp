/*
 * Picks a wagon model by position when a drag ends. All distances are measured in screen
 * coordinates along x only, since the list and the indicator sit under different parents; the
 * winner is then passed to the hub just as a touch would do it, with a slower slide.
 */
#include "game/menus/button_scroll_behaviour.h"

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/button_wagon_selected_behaviour.h"
#include "game/menus/drop_down_wagon_selector_behaviour.h"
#include "game/menus/main_menu_manager.h"

namespace railmoor {

void ButtonScrollBehaviour::Awake() {
    hub_ = engine::FindObjectOfType<MainMenuManager>(true);
    dropDown_ = engine::FindObjectOfType<DropDownWagonSelectorBehaviour>(true);
}

void ButtonScrollBehaviour::EndDrag() {
    // The hub is checked first as well, so the highlight never changes without the list sliding to
    // match.
    if (!hub_ || !dropDown_ || !dropDown_->indicator)
        return;
    const float target = dropDown_->indicator->ScreenBounds().center().x;
    ButtonWagonSelectedBehaviour* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    auto models = gameObject().GetComponentsInChildren<ButtonWagonSelectedBehaviour>(true);
    for (ButtonWagonSelectedBehaviour* model : models) {
        const float distance = std::fabs(
            engine::RectTransform::Of(model->gameObject()).ScreenBounds().center().x - target);
        // With the indicator at 250 and models at 100, 220 and 340 the distances are 150, 30 and
        // 90, so the second wins.
        if (distance < best) {  // ties keep the first
            best = distance;
            nearest = model;
        }
    }
    if (!nearest)
        return;
    // Exactly one flag stays set, and the next touch on that model then confirms it in OnSwap
    // instead of highlighting it.
    for (ButtonWagonSelectedBehaviour* model : models)
        model->selected = model == nearest;
    hub_->OnWagonSelection(&nearest->gameObject(), kSettleSpeed);
}

}  // namespace railmoor
