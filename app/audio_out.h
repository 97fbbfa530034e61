#pragma once
// --audio-out FILE: the mixed sound of the whole run, written to a WAV file as the frames pass,
// in game order and at the frames' pace, so it holds what a player would hear even where no
// speaker is (headless, offscreen, autopilot). Beside a sound device it only listens.
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/audio/software_mixer.h"

namespace engine {
class Runtime;
}

namespace railmoor::app {

class AudioOut {
  public:
    // Starts the file (one error line and no recording when it cannot be written).
    AudioOut(engine::Runtime& runtime, const std::string& path);
    // Completes the file's header.
    ~AudioOut();
    AudioOut(const AudioOut&) = delete;
    AudioOut& operator=(const AudioOut&) = delete;

  private:
    void Write();

    engine::Runtime& runtime_;
    std::string path_;
    std::ofstream file_;
    engine::SoftwareMixer mixer_;
    uint32_t samples_ = 0;
    int hook_ = -1;
};

}  // namespace railmoor::app
