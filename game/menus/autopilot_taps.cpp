#include "game/menus/autopilot_taps.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace railmoor::autopilot_taps {

namespace {

// Lever moves smaller than this are not worth a gesture.
constexpr float kLeverSlack = 0.04f;
// A lever this near an end is there: the drag cannot place it closer (its value comes back from
// the knob's screen position), so another one would only grab and let go.
constexpr float kAtEnd = 1e-4f;

}  // namespace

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

void DragLever(engine::Slider* lever, int finger, float value) {
    if (!lever || !lever->handleRect || !lever->IsInteractable())
        return;
    if (std::fabs(lever->value() - value) < kLeverSlack && value > 0 && value < 1)
        return;
    if (std::fabs(lever->value() - value) < kAtEnd)
        return;
    engine::RectTransform* area = lever->handleRect->parentRectTransform();
    if (!area)
        return;
    auto corners = area->GetScreenCorners();
    engine::Vector2 bottom = (corners[0] + corners[3]) * 0.5f;
    engine::Vector2 top = (corners[1] + corners[2]) * 0.5f;
    engine::Vector2 knob = lever->handleRect->ScreenBounds().center();
    engine::EventSystem::PointerDown(finger, knob);
    engine::Vector2 to = engine::Vector2::LerpUnclamped(bottom, top, value);
    engine::EventSystem::PointerMove(finger, to);
    engine::EventSystem::PointerUp(finger, to);
}

}  // namespace railmoor::autopilot_taps
