/*
 * Holds the process-wide pause flag, master volume and group volumes, which sources read when they
 * work out how loud they are. Volumes are clamped to 0..1 on the way in, so GainOf stays in that
 * range too.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>

namespace engine::AudioListener {
namespace {
bool g_paused = false;
float g_volume = 1.0f;
float g_group_volume[2] = {1.0f, 1.0f};

float& GroupSlot(SoundGroup group) {
    return g_group_volume[group == SoundGroup::Engine ? 1 : 0];
}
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
float groupVolume(SoundGroup group) {
    return GroupSlot(group);
}
void SetGroupVolume(SoundGroup group, float volume) {
    GroupSlot(group) = std::clamp(volume, 0.0f, 1.0f);
}
float GainOf(SoundGroup group) {
    // Pause is not included; callers check it separately.
    return g_volume * GroupSlot(group);
}

}  // namespace engine::AudioListener
