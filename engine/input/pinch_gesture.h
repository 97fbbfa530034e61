#pragma once
// Zoom gestures shared by the cameras and the map view: a two-finger pinch and the mouse wheel,
// read from this frame's input. Positions are screen pixels. Whether a press lands on a UI
// control is the caller's business; these only read the devices.
#include <optional>

#include "engine/input/input.h"
#include "engine/math/vector2.h"

namespace engine::Input {

struct Pinch {
    Vector2 centre;          // midpoint of the two fingers now
    float previousSpan = 0;  // their distance last frame (position minus this frame's movement)
    float span = 0;          // their distance now

    // Pixels the fingers moved apart this frame (negative: closer together).
    float Spread() const { return span - previousSpan; }
    // Scale change the fingers ask for: span over previous span, above 1 when they part. 1 when
    // either span is too short to measure, so fingers that start on one spot do not blow up.
    float Factor() const;
};

// The pinch of two touches, from their positions and this frame's movements.
Pinch PinchOf(const Touch& a, const Touch& b);
// This frame's pinch; only while exactly two touches are down.
std::optional<Pinch> CurrentPinch();

// The wheel's notches this frame: positive when rolled away from the player (zoom in).
float WheelSteps();

// One zoom request: multiply a scale by `factor` (above 1: zoom in), keeping `centre` in place.
struct Zoom {
    float factor = 1;
    Vector2 centre;
};
// This frame's zoom: the pinch while two touches are down (the wheel is then ignored), else the
// wheel about the mouse position, each notch multiplying by `step_factor`. Nothing when neither
// moved.
std::optional<Zoom> CurrentZoom(float step_factor);

}  // namespace engine::Input
