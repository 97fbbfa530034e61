#pragma once
// When the saved game is made durable: the store batches its writes, and these are the moments
// they are flushed to disk: every 30 seconds of real time, and whenever the window loses focus
// (a phone's home button, another window on the desktop). Closing the store on quit writes the
// rest.
namespace engine {
class Runtime;
}

namespace railmoor::app {

class SavePoints {
  public:
    static constexpr double kInterval = 30;

    explicit SavePoints(engine::Runtime& runtime);
    ~SavePoints();
    SavePoints(const SavePoints&) = delete;
    SavePoints& operator=(const SavePoints&) = delete;

  private:
    engine::Runtime& runtime_;
    int hook_ = 0;
    int listener_ = 0;
    double last_save_ = 0;
};

}  // namespace railmoor::app
