#pragma once
// A scroll view: dragging moves the content rectangle inside the viewport (usually masked by a
// RectMask). After release the content glides on with its release speed, slowing by
// decelerationRate per second; past the edges it springs back (elastic) or stops there (clamped).
// Runs on real time, so it works while the game is paused.
#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content = nullptr;
    // The visible area; the scroll view's own rectangle when unset.
    RectTransform* viewport = nullptr;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the spring takes to bring the content back inside.
    float elasticity = 0.1f;
    bool inertia = true;
    // Fraction of the speed left after one second of gliding.
    float decelerationRate = 0.135f;
    // Content units per wheel step.
    float scrollSensitivity = 1;
    // Normalized position 0..1 per axis (0 = left / bottom).
    UiEvent<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(const Vector2& v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vector2::zero; }
    bool isDragging() const { return dragging_; }
    Vector2 normalizedPosition();
    void SetNormalizedPosition(const Vector2& position);

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;
    void LateUpdate() override;
    void OnDisable() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    RectTransform& viewRect() const;
    // Content and view boxes in the view's own space.
    void UpdateBounds();
    // How far the content must move to lie inside the view after moving by `delta`.
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);

    Rect view_bounds_;
    Rect content_bounds_;
    Vector2 velocity_;
    Vector2 pointer_start_;
    Vector2 content_start_;
    Vector2 previous_position_;
    Rect previous_view_bounds_, previous_content_bounds_;
    bool dragging_ = false;
    bool scrolling_ = false;
};

}  // namespace engine
