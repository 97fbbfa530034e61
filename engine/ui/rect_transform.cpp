/*
 * Works out a UI element's rectangle and placement from its anchors, pivot, position and size
 * delta, and copies the placement into the Transform. Setters store their value and end in
 * Changed, which syncs at once unless a DeferredSync is alive. Rectangles are not stored but
 * computed on request up the parent chain, and screen queries combine the poses up to the
 * outermost canvas. A global generation number, raised whenever a RectTransform is made or
 * destroyed, tells remembered lookups that their pointers may be stale.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"

namespace engine {
namespace {

Vector2 Mul(const Vector2& a, const Vector2& b) {
    return {a.x * b.x, a.y * b.y};
}

// A count instead of a flag, so nested scopes keep deferring until the last one ends. Ending a
// scope writes nothing; the code that deferred has to sync.
int g_deferred_sync = 0;
// Changes whenever a RectTransform is made or destroyed: remembered lookups are then redone.
uint64_t g_generation = 1;

// Prefers the computed placement, which is right even while the Transform's copy is deferred.
Vector2 PlacementOf(const GameObject& object) {
    if (const auto* rt = object.GetComponent<RectTransform>())
        return rt->localPlacement();
    Vector3 p = object.transform().localPosition();
    return {p.x, p.y};
}

}  // namespace

// Rotates the scaled axes and drops their z, so a turn out of the plane shortens them: x scale 2
// turned 60 degrees about y leaves an x axis of length 1.
Affine2 RectTransform::LocalPose(const Transform& t, const Vector2& placement) {
    Vector3 s = t.localScale();
    Vector3 x_axis = t.localRotation() * Vector3{s.x, 0, 0};
    Vector3 y_axis = t.localRotation() * Vector3{0, s.y, 0};
    return {x_axis.x, x_axis.y, y_axis.x, y_axis.y, placement.x, placement.y};
}

RectTransform::DeferredSync::DeferredSync() {
    ++g_deferred_sync;
}
RectTransform::DeferredSync::~DeferredSync() {
    --g_deferred_sync;
}

void RectTransform::Changed() {
    if (g_deferred_sync == 0)
        SyncTransform();
}

RectTransform::RectTransform() {
    ++g_generation;
}
RectTransform::~RectTransform() {
    ++g_generation;
}

RectTransform& OwnRectTransform::Get(GameObject& object) const {
    if (!rect_ || generation_ != g_generation) {
        rect_ = &RectTransform::Of(object);
        // Read after Of, which may add a RectTransform and raise the generation; a value taken
        // earlier would already be out of date.
        generation_ = g_generation;
    }
    return *rect_;
}

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>())
        return *rt;
    return *object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(const Vector2& v) {
    anchor_min_ = v;
    Changed();
}
void RectTransform::SetAnchorMax(const Vector2& v) {
    anchor_max_ = v;
    Changed();
}
void RectTransform::SetPivot(const Vector2& v) {
    pivot_ = v;
    Changed();
}
void RectTransform::SetAnchoredPosition(const Vector2& v) {
    anchored_position_ = v;
    Changed();
}
void RectTransform::SetSizeDelta(const Vector2& v) {
    size_delta_ = v;
    Changed();
}

Vector3 RectTransform::anchoredPosition3D() const {
    return {anchored_position_.x, anchored_position_.y, transform().localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
    Vector3 p = transform().localPosition();
    // z goes straight to the Transform, even while syncing is deferred; the sync that follows
    // reads it back and keeps it.
    transform().SetLocalPosition({p.x, p.y, v.z});
    SetAnchoredPosition({v.x, v.y});
}

// With position 10, size delta 100 and pivot 0.5 the offsets are -40 and 60.
Vector2 RectTransform::offsetMin() const {
    return anchored_position_ - Mul(size_delta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchored_position_ + Mul(size_delta_, Vector2::one - pivot_);
}

// Moves one corner and keeps the other. From offsets -40 and 60 at pivot 0.5, setting -20 makes
// the size delta 80 and the position 20, so the upper offset is still 60.
void RectTransform::SetOffsetMin(const Vector2& v) {
    Vector2 offset = v - offsetMin();
    size_delta_ -= offset;
    anchored_position_ += Mul(offset, Vector2::one - pivot_);
    Changed();
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    Vector2 offset = v - offsetMax();
    size_delta_ += offset;
    anchored_position_ += Mul(offset, pivot_);
    Changed();
}

// Right and top are insets, hence the negation. The anchors are written directly because the
// offset setters call Changed.
void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchor_min_ = Vector2::zero;
    anchor_max_ = Vector2::one;
    SetOffsetMin({left, bottom});
    SetOffsetMax({-right, -top});
}

const Canvas* RectTransform::DrivingCanvas() const {
    return canvas_ && canvas_->isRootCanvas() ? canvas_ : nullptr;
}

RectTransform* RectTransform::parentRectTransform() const {
    const Transform* parent = transform().parent();
    // The generation starts at 1 and the cached one at 0, so the first call always searches. A
    // null result is remembered too, since the pointer itself is not tested.
    if (parent == cached_parent_ && cached_generation_ == g_generation)
        return cached_parent_rect_;
    cached_parent_ = parent;
    cached_generation_ = g_generation;
    cached_parent_rect_ = nullptr;
    for (const Transform* t = parent; t; t = t->parent()) {
        if (auto* rt = t->gameObject().GetComponent<RectTransform>()) {
            cached_parent_rect_ = rt;
            break;
        }
    }
    return cached_parent_rect_;
}

Rect RectTransform::parentRect() const {
    const RectTransform* parent = parentRectTransform();
    return parent ? parent->rect() : Rect{};
}

// A root canvas ends the climb with a rectangle centred on its origin, whatever the pivot says.
// Otherwise each call goes up through the ancestors, which top-down passes avoid by using RectIn.
Rect RectTransform::rect() const {
    if (const Canvas* canvas = DrivingCanvas()) {
        Vector2 size = canvas->size();
        return {-size.x / 2, -size.y / 2, size.x, size.y};
    }
    return RectIn(parentRect());
}

// For a parent 400 wide, anchors 0.25 to 0.75 and size delta -20, the width is 200 - 20 = 180, and
// at pivot 0.5 x starts at -90.
Rect RectTransform::RectIn(const Rect& parent) const {
    Vector2 size = Mul(parent.size(), anchor_max_ - anchor_min_) + size_delta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::localPlacement() const {
    return PlacementIn(parentRect());
}

// The pivot also picks the point between the anchors. In a parent from x -200, 400 wide, anchors
// 0.25 to 0.75 with pivot 0 give -200 + 100 = -100, plus the anchored position.
Vector2 RectTransform::PlacementIn(const Rect& parent) const {
    Vector2 anchor = anchor_min_ + Mul(anchor_max_ - anchor_min_, pivot_);
    return parent.position() + Mul(parent.size(), anchor) + anchored_position_;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    // The anchors already contribute this much, so the delta holds only the difference: size 300
    // across a full 400 span stores -100.
    float span = parentRect().size()[i] * (anchor_max_[i] - anchor_min_[i]);
    size_delta_[i] = size - span;
    Changed();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool far_end = edge == Edge::Top || edge == Edge::Right;
    float anchor = far_end ? 1.0f : 0.0f;
    anchor_min_[i] = anchor;
    anchor_max_[i] = anchor;
    size_delta_[i] = size;
    // Places the pivot, not the edge: inset 10, size 100 and pivot 0.5 give 60 from the left edge
    // and -60 from the right.
    anchored_position_[i] = far_end ? -inset - size * (1 - pivot_[i]) : inset + size * pivot_[i];
    Changed();
}

Affine2 RectTransform::LocalToScreen() const {
    // Walk up to the outermost canvas; poses above it do not move an overlay.
    Affine2 to_here;
    Affine2 below_canvas;
    const Canvas* root_canvas = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const GameObject& object = t->gameObject();
        if (const auto* canvas = object.GetComponent<Canvas>()) {
            root_canvas = canvas;
            // Taken before this object's own pose is multiplied in, because CanvasToScreen stands
            // in for it. A canvas further up overwrites the value, so the outermost wins.
            below_canvas = to_here;
        }
        to_here = LocalPose(*t, PlacementOf(object)) * to_here;
    }
    return root_canvas ? root_canvas->CanvasToScreen() * below_canvas : to_here;
}

std::array<Vector2, 4> RectTransform::GetScreenCorners() const {
    Rect r = rect();
    Affine2 m = LocalToScreen();
    return {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}),
            m.Apply({r.xMax(), r.yMax()}), m.Apply({r.xMax(), r.yMin()})};
}

Rect RectTransform::ScreenBounds() const {
    return ScreenBox(rect(), LocalToScreen());
}

bool RectTransform::ScreenPointToLocal(const Vector2& screen, Vector2& local) const {
    Affine2 inverse;
    // When the pose has no inverse, local is left as the caller passed it.
    if (!LocalToScreen().Invert(inverse))
        return false;
    local = inverse.Apply(screen);
    return true;
}

bool RectTransform::ContainsScreenPoint(const Vector2& screen) const {
    Vector2 local;
    if (!ScreenPointToLocal(screen, local))
        return false;
    Rect r = rect();
    // Closed on every edge so that a point on a shared border reaches the element on top.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void RectTransform::SyncTransform() {
    if (!DrivingCanvas())
        SyncTransformIn(parentRect());
}

void RectTransform::SyncTransformIn(const Rect& parent) {
    if (DrivingCanvas())
        return;
    Vector2 p = PlacementIn(parent);
    // Only x and y come from the placement; z belongs to the Transform and is carried over.
    transform().SetLocalPosition({p.x, p.y, transform().localPosition().z});
}

}  // namespace engine
