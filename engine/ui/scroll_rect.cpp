/*
 * Turns pointer drags, wheel steps and leftover velocity into anchored positions for the content.
 * Dragging, scrolling and gliding share a path: UpdateBounds refreshes the cached boxes,
 * CalculateOffset measures overshoot where the movement type needs it, and
 * SetContentAnchoredPosition applies the result. OnBeginDrag must succeed before OnDrag does
 * anything, because it records the start points and sets dragging_. LateUpdate closes the frame:
 * it springs or glides when nothing is dragged, samples the velocity while dragging, and raises
 * onValueChanged if a box or the position changed.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/ui/event_data.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// How far content dragged `over` units past an edge actually moves: less and less the further
// it is pulled.
float RubberDelta(float over, float view_size) {
    // The size is a divisor below, so a collapsed view gives no stretch at all.
    if (view_size <= 0)
        return 0;
    // The result approaches view_size but never reaches it. With over = 100 and view_size = 200: 1
    // - 1 / (0.275 + 1) is about 0.216, so the content moves about 43 units.
    return (1 - 1 / (std::fabs(over) * 0.55f / view_size + 1)) * view_size * Mathf::Sign(over);
}

Rect Centered(const Vector2& centre, const Vector2& size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

}  // namespace

// Resolved on each call, so assigning viewport at run time takes effect at once.
RectTransform& ScrollRect::viewRect() const {
    return viewport ? *viewport : RectTransform::Of(gameObject());
}

// Boxes the content's corners in the view's space, so rotated or scaled content gets its enclosing
// upright rectangle. The cached boxes go stale when either rectangle moves, hence the calls before
// they are read.
void ScrollRect::UpdateBounds() {
    RectTransform& view = viewRect();
    view_bounds_ = view.rect();
    if (!content) {
        content_bounds_ = {};
        return;
    }
    // Inverted infinities let the first converted corner set both ends, and stay inverted if no
    // corner converts.
    Vector2 lo{Mathf::Infinity, Mathf::Infinity}, hi{-Mathf::Infinity, -Mathf::Infinity};
    for (const Vector2& corner : content->GetScreenCorners()) {
        Vector2 p;
        if (!view.ScreenPointToLocal(corner, p))
            continue;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    if (lo.x > hi.x) {
        content_bounds_ = {};
        return;
    }
    Vector2 size = hi - lo;
    Vector2 centre = (lo + hi) / 2;
    // Content smaller than the view counts as view-sized, anchored at its pivot, so it rests
    // where its pivot says instead of wobbling between the edges.
    Vector2 excess = view_bounds_.size() - size;
    Vector2 pivot = content->pivot();
    for (int a = 0; a < 2; ++a) {
        if (excess[a] > 0) {
            // Padding keeps the pivot's place. With an excess of 100, pivot 0 shifts the centre by
            // +50 and leaves the low edge where it was; pivot 1 shifts it by -50 and keeps the
            // high edge.
            centre[a] -= excess[a] * (pivot[a] - 0.5f);
            size[a] = view_bounds_.size()[a];
        }
    }
    content_bounds_ = Centered(centre, size);
}

// Works on the cached boxes, so UpdateBounds has to run first. The result is a correction to add
// to the move, zero on an axis that is inside, locked or unrestricted.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted)
        return offset;
    Vector2 lo = content_bounds_.position() + delta;
    Vector2 hi = Vector2{content_bounds_.xMax(), content_bounds_.yMax()} + delta;
    if (horizontal) {
        // A negative min_offset is a gap at the left, a positive max_offset a gap at the right.
        // With the view at 0..200 and content at 30..530, min_offset is -30 and the content goes
        // back left by 30. Gaps within 0.001 are ignored as rounding noise.
        float min_offset = view_bounds_.xMin() - lo.x;
        float max_offset = view_bounds_.xMax() - hi.x;
        if (min_offset < -0.001f)
            offset.x = min_offset;
        else if (max_offset > 0.001f)
            offset.x = max_offset;
    }
    if (vertical) {
        float min_offset = view_bounds_.yMin() - lo.y;
        float max_offset = view_bounds_.yMax() - hi.y;
        // The top edge is tested first here, so it takes precedence over the bottom one.
        if (max_offset > 0.001f)
            offset.y = max_offset;
        else if (min_offset < -0.001f)
            offset.y = min_offset;
    }
    return offset;
}

// The handlers and LateUpdate move the content through here, which is what holds a locked axis
// still. The content must not be null.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    Vector2 current = content->anchoredPosition();
    if (!horizontal)
        position.x = current.x;
    if (!vertical)
        position.y = current.y;
    if (position == current)
        return;
    content->SetAnchoredPosition(position);
    // Keeps content_bounds_ in step with the move, since LateUpdate compares it later in the same
    // call.
    UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // Pressing on gliding content stops it, even if no drag follows.
    velocity_ = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!content || !IsActiveAndEnabled())
        return;
    UpdateBounds();
    // If the pointer cannot be mapped into the view, dragging_ stays false and OnDrag ignores the
    // gesture.
    if (!viewRect().ScreenPointToLocal(data.position, pointer_start_))
        return;
    content_start_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || !content || !IsActiveAndEnabled())
        return;
    Vector2 cursor;
    if (!viewRect().ScreenPointToLocal(data.position, cursor))
        return;
    UpdateBounds();
    // Measured from the start of the drag, not from the last event, so skipped events and edge
    // corrections do not add up to drift.
    Vector2 position = content_start_ + (cursor - pointer_start_);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    // This puts the content exactly at the edge; elastic movement then gives part of the overshoot
    // back. Pulled 100 past the edge of a 200 wide view, offset is -100 and the content ends about
    // 43 past it.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0)
            position.x -= RubberDelta(offset.x, view_bounds_.width);
        if (offset.y != 0)
            position.y -= RubberDelta(offset.y, view_bounds_.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // velocity_ is kept, and LateUpdate glides on with it.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!content || !IsActiveAndEnabled())
        return;
    UpdateBounds();
    // A wheel turned away from the user shows what is above: the content moves down.
    Vector2 delta{data.scrollDelta.x, -data.scrollDelta.y};
    // With one scrolling axis, the stronger wheel direction drives it. A delta of (3, 1) becomes
    // (0, 3) on a vertical view, so a sideways wheel still scrolls it.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y))
            delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x))
            delta.x = delta.y;
        delta.y = 0;
    }
    // Holds until the end of the next LateUpdate, where it softens the spring.
    scrolling_ = true;
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Elastic content may pass the edge here; LateUpdate brings it back.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    if (!content)
        return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero);
    // A frame without time is skipped, and content at rest inside the view is left untouched.
    if (!dragging_ && dt > 0 && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
        Vector2 position = content->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0) {
                float speed = velocity_[a];
                // The spring is three times slower in a frame with wheel input, so it does not
                // fight the scrolling.
                float smooth = scrolling_ ? elasticity * 3 : elasticity;
                position[a] = Mathf::SmoothDamp(position[a], position[a] + offset[a], speed, smooth,
                                                Mathf::Infinity, dt);
                if (std::fabs(speed) < 1)
                    speed = 0;
                velocity_[a] = speed;
            } else if (inertia) {
                // The power makes the slowdown independent of the frame rate: two frames of 0.1 s
                // multiply to the same factor as one of 0.2 s. Speeds under 1 unit per second are
                // cut to zero, as the decay alone would never get there.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[a]) < 1)
                    velocity_[a] = 0;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            Vector2 clamp = CalculateOffset(position - content->anchoredPosition());
            position += clamp;
        }
        SetContentAnchoredPosition(position);
    }
    // Must run before previous_position_ is updated below, because it needs the last frame's
    // position. Blending evens out jerky input: at dt = 0.02 the velocity moves 20% of the way to
    // the fresh value.
    if (dragging_ && inertia && dt > 0) {
        Vector2 fresh = (content->anchoredPosition() - previous_position_) / dt;
        velocity_ = Vector2::Lerp(velocity_, fresh, dt * 10);
    }
    if (view_bounds_ != previous_view_bounds_ || content_bounds_ != previous_content_bounds_ ||
        content->anchoredPosition() != previous_position_) {
        onValueChanged.Invoke(normalizedPosition());
        // Recorded after the listeners ran, so a position they set themselves does not raise the
        // event again next frame.
        previous_position_ = content->anchoredPosition();
        previous_view_bounds_ = view_bounds_;
        previous_content_bounds_ = content_bounds_;
    }
    scrolling_ = false;
}

void ScrollRect::OnDisable() {
    // Without this, a drag cut off by disabling would still count as running after the next
    // enable.
    dragging_ = false;
    velocity_ = Vector2::zero;
}

Vector2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    Vector2 result;
    for (int a = 0; a < 2; ++a) {
        float content_size = content_bounds_.size()[a];
        float view_size = view_bounds_.size()[a];
        float view_min = view_bounds_.position()[a];
        float content_min = content_bounds_.position()[a];
        // Nothing is hidden here and the division below would be by about zero, so the result is
        // just one end or the other.
        if (content_size <= view_size + 1e-4f)
            result[a] = view_min > content_min ? 1.0f : 0.0f;
        else
            result[a] = (view_min - content_min) / (content_size - view_size);
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    if (!content)
        return;
    UpdateBounds();
    Vector2 position = content->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
        // The inverse of normalizedPosition: with content 500 and view 200 wide, 300 are hidden,
        // and 0.5 puts the content's low edge 150 below the view's. The value is not clamped, so
        // one outside 0..1 goes past the edge.
        float hidden = content_bounds_.size()[a] - view_bounds_.size()[a];
        float wanted_min = view_bounds_.position()[a] - value[a] * hidden;
        position[a] += wanted_min - content_bounds_.position()[a];
    }
    SetContentAnchoredPosition(position);
    // Otherwise an earlier glide would carry the content away from the requested place.
    velocity_ = Vector2::zero;
}

}  // namespace engine
