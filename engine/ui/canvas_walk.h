#pragma once
// Visits the graphics of a canvas in drawing order (parents before children, siblings in order),
// with what the enclosing groups and masks make of them. Inactive objects, objects on their way
// out and the subtrees of switched-off inner canvases are skipped.
#include <functional>
#include <optional>

#include "engine/math/rect.h"

namespace engine {

class Canvas;
class Graphic;

struct UiWalkState {
    float alpha = 1;
    bool blocksRaycasts = true;
    // Screen box that clips, from the masks above.
    std::optional<Rect> clip;
};

void WalkCanvas(Canvas& canvas, const std::function<void(Graphic&, const UiWalkState&)>& visit);

// Whether a point lies in an optional clip (no clip contains everything); edges included.
bool ClipContains(const std::optional<Rect>& clip, float x, float y);

}  // namespace engine
