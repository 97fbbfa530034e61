/*
 * Switches tabs by turning off the scroll views under the button's parent, turning the chosen one
 * on and having the detail component refill its texts and cards.
 */
#include "game/menus/mini_map_button_select_letters.h"

#include "engine/core/game_object.h"
#include "engine/ui/scroll_rect.h"
#include "game/menus/mini_map_detail_show_behaviour.h"

namespace railmoor {

void ButtonSelectLetters::OnPointerClick(engine::PointerEventData&) {
    OnSelectPanel(panel);
}

void ButtonSelectLetters::OnSelectPanel(engine::GameObject* shown) {
    // The chosen view may be among those hidden here, so it is shown only after the loop.
    if (engine::Transform* parent = transform().parent())
        for (engine::ScrollRect* view :
             parent->gameObject().GetComponentsInChildren<engine::ScrollRect>(true))
            view->gameObject().SetActive(false);
    if (shown)
        shown->SetActive(true);
    auto* detail = engine::FindObjectOfType<MiniMapDetailShowBehaviour>();
    if (!detail)
        return;
    detail->ShowUpdateDetail();
    if (shown && shown->name() == kDeliveryScrollView)
        detail->ShowUpdateDetail();
}

}  // namespace railmoor
