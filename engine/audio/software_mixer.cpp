/*
 * Mixes the playing sources into a mono sample buffer. Play and Stop, called by the sources, add
 * and remove voices; Advance mixes the samples due for the elapsed time, and TakeSamples hands
 * them over and leaves the buffer empty. A voice keeps a raw pointer to its source, so Forget must
 * come before the source goes away.
 */
#include "engine/audio/software_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"

namespace engine {

SoftwareMixer::SoftwareMixer(int sample_rate)
    : sample_rate_(sample_rate > 0 ? sample_rate : kSampleRate) {}

void SoftwareMixer::Play(AudioSource& source) {
    // Drops the old voice first, so a source has at most one and restarts at position 0.
    Stop(source);
    if (source.clip && !source.clip->samples.empty())
        voices_.push_back({&source, source.clip, 0.0});
}

void SoftwareMixer::Stop(AudioSource& source) {
    std::erase_if(voices_, [&source](const Voice& v) { return v.source == &source; });
}

void SoftwareMixer::Forget(AudioSource& source) {
    Stop(source);
}

void SoftwareMixer::Advance(double seconds) {
    owed_ += std::max(seconds, 0.0) * sample_rate_;
    const auto count = static_cast<size_t>(owed_);
    // Carries the fraction over: at 22050 Hz, 1/60 s is 367.5 samples, so one call mixes 367 and
    // the next 368.
    owed_ -= static_cast<double>(count);
    if (count == 0)
        return;
    mix_.assign(count, 0.0f);
    // While paused the voices stay where they are, and the zeroed mix still goes out as silence,
    // keeping the output in step with time.
    if (!AudioListener::pause()) {
        for (Voice& v : voices_) {
            const AudioClip& clip = *v.clip;
            const auto channels = static_cast<size_t>(std::max(clip.channels, 1));
            const size_t frames = clip.samples.size() / channels;
            // Clip frames per output sample: a 44100 Hz clip at pitch 1 in a 22050 Hz mix steps by
            // 2.
            const double step =
                static_cast<double>(v.source->pitch()) * clip.sample_rate / sample_rate_;
            const float gain = v.source->MixVolume() / 32768.0f;
            for (size_t i = 0; i < count && frames > 0; ++i) {
                if (v.position >= static_cast<double>(frames)) {
                    if (!v.source->loop)
                        break;
                    v.position = std::fmod(v.position, static_cast<double>(frames));
                }
                const size_t at = static_cast<size_t>(v.position) * channels;
                float sum = 0;
                for (size_t c = 0; c < channels; ++c)
                    sum += clip.samples[at + c];
                mix_[i] += gain * sum / static_cast<float>(channels);
                v.position += step;
            }
        }
        // A sound that has run out leaves the mix.
        std::erase_if(voices_, [](const Voice& v) {
            const auto channels = static_cast<size_t>(std::max(v.clip->channels, 1));
            return !v.source->loop &&
                   v.position >= static_cast<double>(v.clip->samples.size() / channels);
        });
    }
    out_.reserve(out_.size() + count);
    // The upper limit is just below 1 because 1.0 would scale to 32768, one more than int16_t
    // holds.
    for (float m : mix_)
        out_.push_back(static_cast<int16_t>(
            std::lround(std::clamp(m, -1.0f, 32767.0f / 32768.0f) * 32768.0f)));
}

std::vector<int16_t> SoftwareMixer::TakeSamples() {
    std::vector<int16_t> taken;
    taken.swap(out_);
    return taken;
}

}  // namespace engine
