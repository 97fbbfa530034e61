#pragma once
// Measures the real time between frames and, without vsync, sleeps so that frames start at the
// target rate (Application::targetFrameRate; 0 or less runs unpaced).
#include <chrono>

namespace engine {

class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    // Real seconds since the previous call; the first call counts one frame at `targetFps`
    // (60 when unpaced).
    double Tick(int targetFps);
    // Sleeps until one frame at `targetFps` has passed since the last Tick.
    void WaitForNextFrame(int targetFps) const;

    // The sleep that completes a frame which has run `elapsed` seconds so far.
    static double RemainingSeconds(double elapsed, int targetFps);

  private:
    Clock::time_point last_{};
    bool started_ = false;
};

}  // namespace engine
