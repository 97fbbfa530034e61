/*
 * Each frame polls the back key and raises the sibling button's click event; a missing or
 * non-interactable button leaves the press without effect.
 */
#include "toolkit/services/nuv_button_close_invoke.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"

namespace railmoor {

void NuvButtonCloseInvoke::Update() {
    if (!engine::Input::GetKeyDown(kBackKey))
        return;
    if (auto* button = gameObject().GetComponent<engine::Button>();
        button && button->IsInteractable())
        button->onClick.Invoke();
}

}  // namespace railmoor
