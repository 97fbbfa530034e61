/*
 * Tick stamps the start of a frame on a steady clock, and WaitForNextFrame sleeps for what is left
 * of the frame, counted from that stamp.
 */
#include "engine/platform/frame_pacer.h"

#include <thread>

namespace engine {

double FramePacer::Tick(int targetFps) {
    Clock::time_point now = Clock::now();
    double dt = 1.0 / (targetFps > 0 ? targetFps : 60);
    if (started_)
        dt = std::chrono::duration<double>(now - last_).count();
    started_ = true;
    last_ = now;
    return dt;
}

void FramePacer::WaitForNextFrame(int targetFps) const {
    double elapsed = std::chrono::duration<double>(Clock::now() - last_).count();
    double rest = RemainingSeconds(elapsed, targetFps);
    if (rest > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(rest));
}

double FramePacer::RemainingSeconds(double elapsed, int targetFps) {
    if (targetFps <= 0)
        return 0;
    // At 50 fps a frame lasts 0.02 s: after 0.015 s there is 0.005 s left, after 0.03 s nothing.
    double rest = 1.0 / targetFps - elapsed;
    return rest > 0 ? rest : 0;
}

}  // namespace engine
