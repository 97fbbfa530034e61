#pragma once
// --until-ready: the run ends at the first frame in which the station's DEPART takes a press,
// after printing how long that took from the program's start. Start-up is measured with it.
#include <chrono>

namespace engine {
class Runtime;
}

namespace railmoor::app {

class ReadyExit {
  public:
    ReadyExit(engine::Runtime& runtime, std::chrono::steady_clock::time_point started);
    ~ReadyExit();
    ReadyExit(const ReadyExit&) = delete;
    ReadyExit& operator=(const ReadyExit&) = delete;

  private:
    engine::Runtime& runtime_;
    std::chrono::steady_clock::time_point started_;
    int hook_ = 0;
    int frames_ = 0;
};

}  // namespace railmoor::app
