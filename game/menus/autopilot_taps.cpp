#include "game/menus/autopilot_taps.h"

#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace railmoor::autopilot_taps {

engine::Vector2 Centre(engine::GameObject& object) {
    return engine::RectTransform::Of(object).ScreenBounds().center();
}

bool Within(const engine::GameObject* hit, const engine::GameObject& target) {
    for (const engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &target)
            return true;
    return false;
}

void TapAt(int finger, engine::Vector2 at) {
    engine::EventSystem::PointerDown(finger, at);
    engine::EventSystem::PointerUp(finger, at);
}

bool TapIfOnTop(engine::GameObject& target, int finger) {
    if (!target.activeInHierarchy())
        return false;
    const engine::Vector2 at = Centre(target);
    if (!Within(engine::EventSystem::RaycastTop(at), target))
        return false;
    TapAt(finger, at);
    return true;
}

}  // namespace railmoor::autopilot_taps
