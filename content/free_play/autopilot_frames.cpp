/*
 * Steps the game until a stop condition holds, testing before each frame; a supplied `frame` must
 * advance game time itself, or the limit never triggers.
 */
#include "content/free_play/autopilot_frames.h"

#include "engine/core/time.h"

namespace railmoor {

void RunAutopilotFrames(engine::Runtime& runtime, const std::function<void()>& frame,
                        double limitSeconds, const std::function<bool()>& done) {
    constexpr double kHeadlessFrame = 1.0 / 20;
    while (!done() && !runtime.quitRequested() && engine::Time::State().time < limitSeconds) {
        if (frame)
            frame();
        else
            runtime.Frame(kHeadlessFrame);
    }
}

}  // namespace railmoor
