/*
 * Answers the click message by passing it to the scene's WagonSelectorBehaviour, and does nothing
 * when none is found.
 */
#include "game/menus/swap_button.h"

#include "engine/core/game_object.h"
#include "game/menus/wagon_selector_behaviour.h"
#include "toolkit/scene_names.h"

namespace railmoor {

SwapButton::SwapButton() {
    RegisterMethod(messages::kOnClick, [this] { OnClick(); });
}

void SwapButton::OnClick() {
    if (auto* selector = engine::FindObjectOfType<WagonSelectorBehaviour>())
        selector->SwapButton();
}

}  // namespace railmoor
