#pragma once
// The frame loop of the command-line autopilots, free play's and the missions'.
#include <functional>

#include "engine/core/runtime.h"

namespace railmoor {

// Runs the game until `done` says so, the game asks to quit or `limitSeconds` of game time have
// passed: a frame at a time by `frame` (a drawn run's), or else headless frames of a twentieth of
// a second.
void RunAutopilotFrames(engine::Runtime& runtime, const std::function<void()>& frame,
                        double limitSeconds, const std::function<bool()>& done);

}  // namespace railmoor
