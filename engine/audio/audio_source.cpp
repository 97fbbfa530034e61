/*
 * Keeps the playback state of a source and forwards its changes to the backends. Play, Stop and
 * the setters change the state first and then call Tell, so a backend reads the new values from
 * the source. Update moves the play time on by itself, so a sound ends on time even with no
 * backend installed.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"

namespace engine {
namespace {
AudioBackend* g_backend = nullptr;
AudioBackend* g_tap = nullptr;

template <typename Call>
void Tell(Call call) {
    // Either may be null, and both get the same call, the installed backend first.
    if (g_backend)
        call(*g_backend);
    if (g_tap)
        call(*g_tap);
}
}  // namespace

AudioBackend* AudioBackend::Installed() {
    return g_backend;
}
void AudioBackend::Install(AudioBackend* backend) {
    g_backend = backend;
}
AudioBackend* AudioBackend::Tap() {
    return g_tap;
}
void AudioBackend::InstallTap(AudioBackend* tap) {
    g_tap = tap;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (playing_)
        Tell([this](AudioBackend& b) { b.Refresh(*this); });
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, 0.05f, 3.0f);
    if (playing_)
        Tell([this](AudioBackend& b) { b.Refresh(*this); });
}

float AudioSource::EffectiveVolume() const {
    return AudioListener::pause() ? 0.0f : MixVolume();
}

float AudioSource::MixVolume() const {
    return volume_ * AudioListener::GainOf(group);
}

void AudioSource::Play() {
    if (!clip)
        return;
    playing_ = true;
    // Playing again while already playing restarts the clip from the beginning.
    time_ = 0;
    Tell([this](AudioBackend& b) { b.Play(*this); });
}

void AudioSource::Stop() {
    if (!playing_)
        return;
    playing_ = false;
    time_ = 0;
    Tell([this](AudioBackend& b) { b.Stop(*this); });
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
    // The length check keeps an empty clip from looping here forever. Subtracting keeps the
    // overshoot: 2.5 s into a 2 s clip becomes 0.5 s.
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
    // Sent even when stopped, since a backend may still hold a pointer to this source.
    Tell([this](AudioBackend& b) { b.Forget(*this); });
}

}  // namespace engine
