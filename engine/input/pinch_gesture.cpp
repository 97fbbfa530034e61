/*
 * Turns this frame's touches or wheel movement into one zoom request and stores nothing between
 * calls. CurrentZoom asks for a pinch first and reads the wheel only when there is none.
 */
#include "engine/input/pinch_gesture.h"

#include <cmath>

namespace engine::Input {
namespace {

// Spans below this many pixels give no usable ratio.
constexpr float kShortestSpan = 1;

}  // namespace

float Pinch::Factor() const {
    if (previousSpan < kShortestSpan || span < kShortestSpan)
        return 1;
    return span / previousSpan;
}

Pinch PinchOf(const Touch& a, const Touch& b) {
    const Vector2 a_before = a.position - a.deltaPosition;
    const Vector2 b_before = b.position - b.deltaPosition;
    return Pinch{(a.position + b.position) * 0.5f, Vector2::Distance(a_before, b_before),
                 Vector2::Distance(a.position, b.position)};
}

std::optional<Pinch> CurrentPinch() {
    if (touchCount() != 2)
        return std::nullopt;
    return PinchOf(GetTouch(0), GetTouch(1));
}

float WheelSteps() {
    return mouseScrollDelta();
}

std::optional<Zoom> CurrentZoom(float step_factor) {
    if (auto pinch = CurrentPinch()) {
        // Returning here, not falling through, keeps the wheel ignored while two fingers rest.
        if (pinch->Factor() == 1)
            return std::nullopt;
        return Zoom{pinch->Factor(), pinch->centre};
    }
    const float steps = WheelSteps();
    if (steps == 0 || step_factor <= 0)
        return std::nullopt;
    // Notches compound: a step_factor of 1.1 gives 1.21 for 2 notches and about 0.91 for -1.
    return Zoom{std::pow(step_factor, steps), mousePosition()};
}

}  // namespace engine::Input
