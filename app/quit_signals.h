#pragma once
// SIGINT (Ctrl+C) and SIGTERM (a shutdown, `kill`) end the game the way closing its window does:
// the frame loop stops after the current frame and the quit save runs. The handler only sets a
// flag; a frame hook asks the runtime to quit.
namespace engine {
class Runtime;
}

namespace railmoor::app {

class QuitSignals {
  public:
    explicit QuitSignals(engine::Runtime& runtime);
    // Puts the default handlers back.
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

  private:
    engine::Runtime& runtime_;
    int hook_ = 0;
};

}  // namespace railmoor::app
