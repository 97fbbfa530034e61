#pragma once
// The autopilot's finger: taps on the screen through the UI's pointer events, only where a player's
// finger would reach the object (nothing covering it). Each part of the autopilot uses its own
// finger id, so that taps and lever drags never mix.
#include "engine/math/vector2.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

namespace railmoor::autopilot_taps {

// The middle of the object's rectangle on screen.
engine::Vector2 Centre(engine::GameObject& object);
// `hit` is `target` or lies inside it.
bool Within(const engine::GameObject* hit, const engine::GameObject& target);
// A press and a release at `at`.
void TapAt(int finger, engine::Vector2 at);
// Taps the middle of the object when it is active and what a finger there would touch; false
// when the tap has to wait.
bool TapIfOnTop(engine::GameObject& target, int finger);
// Grabs the lever's knob and draws it along its slot to `value` (0..1), unless it is already
// there or only a little away from a value between the ends.
void DragLever(engine::Slider* lever, int finger, float value);

}  // namespace railmoor::autopilot_taps
