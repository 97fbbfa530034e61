#pragma once
// Straight-line slides of UI elements, by at most speed x frame time per frame, and the
// horizontal distance between two elements measured on screen in a third one's units.
#include "engine/math/vector2.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace railmoor {

// Moves the element's anchored position toward `target`; true once it stands there.
bool SlideToward(engine::RectTransform& element, engine::Vector2 target, float speed,
                 float deltaTime);
// How far right of `from`'s centre `to`'s centre lies, in the canvas units of `units`.
float HorizontalGap(const engine::RectTransform& from, const engine::RectTransform& to,
                    const engine::RectTransform& units);

}  // namespace railmoor
