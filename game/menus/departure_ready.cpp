/*
 * Finds out by a UI raycast at the button's centre whether a press there would land on it.
 */
#include "game/menus/departure_ready.h"

#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/deppart_button.h"

namespace railmoor {

bool DepartureTakesPresses() {
    auto* departure = engine::FindObjectOfType<DeppartButton>();
    if (!departure)
        return false;
    engine::Vector2 centre =
        engine::RectTransform::Of(departure->gameObject()).ScreenBounds().center();
    // Climbs the parents because the topmost hit may be a child of the button; an object covering
    // it from elsewhere never leads to it.
    for (engine::GameObject* hit = engine::EventSystem::RaycastTop(centre); hit;
         hit = hit->transform().parent() ? &hit->transform().parent()->gameObject() : nullptr)
        if (hit == &departure->gameObject())
            return true;
    return false;
}

}  // namespace railmoor
