#include "engine/ui/canvas_walk.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

void Walk(GameObject& object, UiWalkState state, bool is_root,
          const std::function<void(Graphic&, const UiWalkState&)>& visit) {
    if (!object.activeSelf() || object.IsPendingDestroy())
        return;
    const auto& components = object.components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->destroyed())
            continue;
        if (auto* inner = dynamic_cast<Canvas*>(c); inner && !is_root && !inner->IsEnabled())
            return;
        if (auto* group = dynamic_cast<CanvasGroup*>(c); group && group->IsEnabled()) {
            if (group->ignoreParentGroups) {
                state.alpha = 1;
                state.blocksRaycasts = true;
            }
            state.alpha *= group->alpha;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        }
    }
    for (size_t i = 0; i < components.size(); ++i)
        if (auto* graphic = dynamic_cast<Graphic*>(components[i].get());
            graphic && graphic->IsActiveAndEnabled())
            visit(*graphic, state);
    if (auto* mask = object.GetComponent<RectMask>(); mask && mask->IsEnabled()) {
        Rect box = RectTransform::Of(object).ScreenBounds();
        state.clip = state.clip ? Intersect(*state.clip, box) : box;
    }
    // Visitors only read the tree, so the child list stays valid while walking it.
    for (Transform* child : object.transform().children())
        Walk(child->gameObject(), state, false, visit);
}

}  // namespace

void WalkCanvas(Canvas& canvas, const std::function<void(Graphic&, const UiWalkState&)>& visit) {
    Walk(canvas.gameObject(), UiWalkState{}, true, visit);
}

bool ClipContains(const std::optional<Rect>& clip, float x, float y) {
    return !clip ||
           (x >= clip->xMin() && x <= clip->xMax() && y >= clip->yMin() && y <= clip->yMax());
}

}  // namespace engine
