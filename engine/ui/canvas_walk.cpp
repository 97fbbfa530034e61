/*
 * Walks a canvas's object tree depth first and hands each active graphic to the visitor with its
 * accumulated alpha, raycast blocking, clip, rectangle and screen map. WalkCanvas seeds the state
 * from the canvas, and Walk passes it down by value, so what one subtree changes never reaches its
 * siblings.
 */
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
    // Boxes that don't overlap give a zero-sized result, not a negative one: x spans 0..10 and
    // 20..30 give 20..20.
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// `state` arrives with the parent's rectangle and map; `is_root` marks the canvas itself.
void Walk(GameObject& object, UiWalkState state, bool is_root,
          const std::function<void(Graphic&, const UiWalkState&)>& visit) {
    if (!object.activeSelf() || object.IsPendingDestroy())
        return;
    const auto& components = object.components();
    RectTransform* rt = nullptr;
    RectMask* mask = nullptr;
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->destroyed())
            continue;
        if (auto* r = ComponentCast<RectTransform>(c))
            rt = r;
        if (auto* m = ComponentCast<RectMask>(c); m && m->IsEnabled())
            mask = m;
        // Leaves before any graphic is visited, so a switched-off inner canvas hides its own
        // object's graphics as well as its children.
        if (auto* inner = ComponentCast<Canvas>(c); inner && !is_root && !inner->IsEnabled())
            return;
        if (auto* group = ComponentCast<CanvasGroup>(c); group && group->IsEnabled()) {
            // Drops what the groups above contributed, but not their clip: under a parent alpha of
            // 0.5, a group of 0.5 gives 0.25, or 0.5 when it ignores parents.
            if (group->ignoreParentGroups) {
                state.alpha = 1;
                state.blocksRaycasts = true;
            }
            state.alpha *= group->alpha;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        }
    }
    // The root skips this because WalkCanvas has already set its rectangle and map.
    if (!is_root) {
        // An object without a rectangle passes its parent's on, placed at its own position.
        const Rect parent = state.rect;
        Vector3 p = object.transform().localPosition();
        Vector2 placement = rt ? rt->PlacementIn(parent) : Vector2{p.x, p.y};
        if (rt)
            state.rect = rt->RectIn(parent);
        // The local pose goes on the right so that it applies first, then the parent's map.
        state.toScreen = state.toScreen * RectTransform::LocalPose(object.transform(), placement);
    }
    for (size_t i = 0; i < components.size(); ++i)
        if (auto* graphic = ComponentCast<Graphic>(components[i].get());
            graphic && graphic->IsActiveAndEnabled())
            visit(*graphic, state);
    // Applied after this object's own graphics were visited, so a mask clips its descendants only;
    // nested masks narrow the clip further.
    if (mask) {
        Rect box = ScreenBox(state.rect, state.toScreen);
        state.clip = state.clip ? Intersect(*state.clip, box) : box;
    }
    // Visitors only read the tree, so the child list stays valid while walking it.
    for (Transform* child : object.transform().children())
        Walk(child->gameObject(), state, false, visit);
}

}  // namespace

void WalkCanvas(Canvas& canvas, const std::function<void(Graphic&, const UiWalkState&)>& visit) {
    UiWalkState root;
    root.rect = canvas.rectTransform().rect();
    root.toScreen = canvas.CanvasToScreen();
    Walk(canvas.gameObject(), root, true, visit);
}

bool ClipContains(const std::optional<Rect>& clip, float x, float y) {
    return !clip ||
           (x >= clip->xMin() && x <= clip->xMax() && y >= clip->yMin() && y <= clip->yMax());
}

// Takes the extremes of all four mapped corners, since rotation can make any of them the
// outermost: a 2x2 square turned 45 degrees gets a box about 2.83 wide.
Rect ScreenBox(const Rect& rect, const Affine2& m) {
    const Vector2 corners[] = {
        m.Apply({rect.xMin(), rect.yMin()}), m.Apply({rect.xMin(), rect.yMax()}),
        m.Apply({rect.xMax(), rect.yMax()}), m.Apply({rect.xMax(), rect.yMin()})};
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace engine
