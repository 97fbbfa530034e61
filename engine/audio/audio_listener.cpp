#include "engine/audio/audio_listener.h"

#include <algorithm>

namespace engine::AudioListener {
namespace {
bool g_paused = false;
float g_volume = 1.0f;
}  // namespace

bool pause() {
    return g_paused;
}
void SetPause(bool paused) {
    g_paused = paused;
}
float volume() {
    return g_volume;
}
void SetVolume(float volume) {
    g_volume = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine::AudioListener
