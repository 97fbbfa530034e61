#pragma once
// The rectangle of a UI element, placed inside its parent's rectangle by anchors (fractions of the
// parent's size), a pivot (fraction of its own size), an anchored position (pivot offset from the
// anchor point) and a size delta (size beyond the anchors' span). Rotation, scale and sibling order
// come from the object's Transform. Values are in canvas units; a root canvas maps them to screen
// pixels (origin bottom-left, y up).
//
// The Transform's local position is kept equal to the placement computed here; move UI elements
// through the anchored position, not the Transform.
#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/affine2.h"

namespace engine {

class GameObject;
class Canvas;

class RectTransform : public Component {
  public:
    RectTransform();
    ~RectTransform() override;

    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    // The object's RectTransform, added when it has none.
    static RectTransform& Of(GameObject& object);

    Vector2 anchorMin() const { return anchor_min_; }
    Vector2 anchorMax() const { return anchor_max_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchored_position_; }
    Vector2 sizeDelta() const { return size_delta_; }
    void SetAnchorMin(const Vector2& v);
    void SetAnchorMax(const Vector2& v);
    void SetPivot(const Vector2& v);
    void SetAnchoredPosition(const Vector2& v);
    void SetSizeDelta(const Vector2& v);
    // The anchored position with the Transform's local z.
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& v);
    // Corner offsets from the anchors: lower-left and upper-right.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(const Vector2& v);
    void SetOffsetMax(const Vector2& v);
    // Sets anchors, position and size together: stretch to the parent with these insets.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // Own rectangle relative to the pivot, in own units.
    Rect rect() const;
    // The same, and the pivot's position, for a known parent rectangle (top-down passes).
    Rect RectIn(const Rect& parent) const;
    Vector2 PlacementIn(const Rect& parent) const;
    // The parent's rectangle this one is placed in: the nearest ancestor RectTransform's.
    Rect parentRect() const;
    RectTransform* parentRectTransform() const;
    // The pivot's position in the parent's space (what the Transform's local position holds).
    Vector2 localPlacement() const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge with an inset from it and a size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // From own space (relative to the pivot) to screen pixels, through every parent up to the
    // root canvas.
    Affine2 LocalToScreen() const;
    // Corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> GetScreenCorners() const;
    // The axis-aligned screen box around the corners.
    Rect ScreenBounds() const;
    // A screen point in own space; false when the element collapses to nothing (zero scale).
    bool ScreenPointToLocal(const Vector2& screen, Vector2& local) const;
    bool ContainsScreenPoint(const Vector2& screen) const;

    // Writes the computed placement into the Transform's local position.
    void SyncTransform();
    void SyncTransformIn(const Rect& parent);

    // The placement of an object in its parent's space: `placement` with the Transform's
    // rotation and scale, flattened onto the screen plane.
    static Affine2 LocalPose(const Transform& transform, const Vector2& placement);

    // While one lives, changes are not copied into the Transform at once: the layout pass moves
    // many elements and copies all placements in one go at its end.
    class DeferredSync {
      public:
        DeferredSync();
        ~DeferredSync();
        DeferredSync(const DeferredSync&) = delete;
        DeferredSync& operator=(const DeferredSync&) = delete;
    };

    bool WantsFixedUpdate() const override { return false; }

  private:
    friend class Canvas;
    void Changed();
    // Non-null when this object carries the root canvas, which sets its own size.
    const Canvas* DrivingCanvas() const;

    // Lookups of rectangles up the tree are remembered until the parent changes or
    // RectTransforms come or go anywhere.
    mutable const Transform* cached_parent_ = nullptr;
    mutable RectTransform* cached_parent_rect_ = nullptr;
    mutable uint64_t cached_generation_ = 0;
    // The canvas on this object, set and cleared by the canvas itself so that no lookup is needed.
    const Canvas* canvas_ = nullptr;
    Vector2 anchor_min_{0.5f, 0.5f};
    Vector2 anchor_max_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchored_position_;
    Vector2 size_delta_{100, 100};
};

// A component's own RectTransform, looked up once and again only after RectTransforms came or
// went (so a rectangle added later is still found).
class OwnRectTransform {
  public:
    RectTransform& Get(GameObject& object) const;

  private:
    mutable RectTransform* rect_ = nullptr;
    mutable uint64_t generation_ = 0;
};

}  // namespace engine
