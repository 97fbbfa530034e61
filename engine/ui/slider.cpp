/*
 * Keeps a value inside a range and maps it to and from positions along one axis. Changes to the
 * value end in Set, which clamps, redraws and optionally notifies. UpdateVisuals writes the
 * normalized value into the anchors of the fill and handle, and UpdateDrag goes the other way,
 * from a pointer position to a normalized value.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/ui/event_data.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetMinValue(float min) {
    min_ = min;
    Set(value_, true);
    // Needed although Set redraws too, because Set returns early when the value is unchanged.
    // Raising the maximum from 10 to 20 leaves a value of 5 alone but moves the handle from 0.5 to
    // 0.25.
    UpdateVisuals();
}

void Slider::SetMaxValue(float max) {
    max_ = max;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    whole_numbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::Clamp(float value) const {
    // Ordering the ends lets a minimum above the maximum work as a range.
    float v = Mathf::Clamp(value, std::min(min_, max_), std::max(min_, max_));
    return whole_numbers_ ? std::round(v) : v;
}

void Slider::Set(float value, bool notify) {
    float clamped = Clamp(value);
    if (clamped == value_)
        return;
    value_ = clamped;
    UpdateVisuals();
    if (notify)
        onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(min_, max_))
        return 0;
    return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(Mathf::Lerp(min_, max_, normalized));
}

int Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
    int a = axis();
    float n = normalizedValue();
    if (fillRect) {
        Vector2 lo = Vector2::zero, hi = Vector2::one;
        // At n = 0.25 the fill spans 0 to 0.25 along the axis, or 0.75 to 1 when reversed.
        if (reversed())
            lo[a] = 1 - n;
        else
            hi[a] = n;
        fillRect->SetAnchorMin(lo);
        fillRect->SetAnchorMax(hi);
    }
    if (handleRect) {
        Vector2 lo = Vector2::zero, hi = Vector2::one;
        lo[a] = hi[a] = reversed() ? 1 - n : n;
        handleRect->SetAnchorMin(lo);
        handleRect->SetAnchorMax(hi);
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The rectangles are plain public fields, so assigning them redraws nothing until here.
    UpdateVisuals();
}

bool Slider::MayDrag() const {
    return IsActiveAndEnabled() && IsInteractable();
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (!MayDrag())
        return;
    Selectable::OnPointerDown(data);
    grab_offset_ = Vector2::zero;
    // Pressing the handle only remembers where it was grabbed; pressing elsewhere moves it to the
    // pointer at once.
    if (handleRect && handleRect->ContainsScreenPoint(data.position)) {
        Vector2 local;
        if (handleRect->ScreenPointToLocal(data.position, local))
            grab_offset_ = local;
        return;
    }
    UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    // Checked on each event, as the slider may be disabled in the middle of a drag.
    if (MayDrag())
        UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

void Slider::UpdateDrag(const PointerEventData& data) {
    // The area the handle (else the fill) moves in maps the pointer to a value.
    RectTransform* area = handleRect ? handleRect->parentRectTransform() : nullptr;
    if (!area && fillRect)
        area = fillRect->parentRectTransform();
    if (!area)
        return;
    int a = axis();
    Rect r = area->rect();
    if (r.size()[a] <= 0)
        return;
    Vector2 local;
    if (!area->ScreenPointToLocal(data.position, local))
        return;
    // Measures from the area's low corner. In an area 200 long, a pointer at 54 with a grab offset
    // of 4 gives 50 / 200 = 0.25.
    local -= r.position();
    float t = Mathf::Clamp01((local - grab_offset_)[a] / r.size()[a]);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

}  // namespace engine
