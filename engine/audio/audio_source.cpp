#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"

namespace engine {
namespace {
AudioBackend* g_backend = nullptr;
}  // namespace

AudioBackend* AudioBackend::Installed() {
    return g_backend;
}
void AudioBackend::Install(AudioBackend* backend) {
    g_backend = backend;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (playing_ && g_backend)
        g_backend->Refresh(*this);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, 0.05f, 3.0f);
    if (playing_ && g_backend)
        g_backend->Refresh(*this);
}

float AudioSource::EffectiveVolume() const {
    return AudioListener::pause() ? 0.0f : volume_ * AudioListener::volume();
}

void AudioSource::Play() {
    if (!clip)
        return;
    playing_ = true;
    time_ = 0;
    if (g_backend)
        g_backend->Play(*this);
}

void AudioSource::Stop() {
    if (!playing_)
        return;
    playing_ = false;
    time_ = 0;
    if (g_backend)
        g_backend->Stop(*this);
}

void AudioSource::Awake() {
    if (playOnAwake)
        Play();
}

void AudioSource::Update() {
    // Sound runs in real time and halts with the global pause, not with the time scale.
    if (!playing_ || AudioListener::pause() || !clip)
        return;
    time_ += Time::unscaledDeltaTime() * pitch_;
    float length = clip->length();
    if (time_ < length)
        return;
    if (loop && length > 0) {
        while (time_ >= length)
            time_ -= length;
    } else {
        playing_ = false;
        time_ = 0;
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    if (g_backend)
        g_backend->Forget(*this);
}

}  // namespace engine
