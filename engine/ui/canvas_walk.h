#pragma once
// Visits the graphics of a canvas in drawing order (parents before children, siblings in order),
// with what the enclosing groups and masks make of them and where each one is: the rectangles
// and screen maps are worked out once, top-down, on the way. Inactive objects, objects on their
// way out and the subtrees of switched-off inner canvases are skipped.
#include <functional>
#include <optional>

#include "engine/math/rect.h"
#include "engine/ui/affine2.h"

namespace engine {

class Canvas;
class Graphic;

struct UiWalkState {
    float alpha = 1;
    bool blocksRaycasts = true;
    // Screen box that clips, from the masks above.
    std::optional<Rect> clip;
    // The element's own rectangle and its map to screen pixels.
    Rect rect;
    Affine2 toScreen;
};

void WalkCanvas(Canvas& canvas, const std::function<void(Graphic&, const UiWalkState&)>& visit);

// Whether a point lies in an optional clip (no clip contains everything); edges included.
bool ClipContains(const std::optional<Rect>& clip, float x, float y);

// The axis-aligned screen box of a rectangle under a map.
Rect ScreenBox(const Rect& rect, const Affine2& to_screen);

}  // namespace engine
