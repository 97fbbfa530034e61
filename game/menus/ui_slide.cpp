/*
 * Stateless helpers: one moves an element a frame's worth toward a target, for calling each frame
 * until it returns true, and the other measures a gap.
 */
#include "game/menus/ui_slide.h"

#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"

namespace railmoor {

bool SlideToward(engine::RectTransform& element, engine::Vector2 target, float speed,
                 float deltaTime) {
    const engine::Vector2 now = element.anchoredPosition();
    const engine::Vector2 next = engine::Vector2::MoveTowards(now, target, speed * deltaTime);
    element.SetAnchoredPosition(next);
    return engine::Vector2::Distance(next, target) < 0.001f;
}

float HorizontalGap(const engine::RectTransform& from, const engine::RectTransform& to,
                    const engine::RectTransform& units) {
    const float width = units.rect().width;
    const float pixels = units.ScreenBounds().width;
    // An element 400 units wide covering 800 pixels gives 2, so centres 300 pixels apart are 150
    // units apart.
    const float pixelsPerUnit = width > 0 && pixels > 0 ? pixels / width : 1;
    return (to.ScreenBounds().center().x - from.ScreenBounds().center().x) / pixelsPerUnit;
}

}  // namespace railmoor
