#pragma once
// Mixes the playing sources into one mono 16-bit stream, without a sound device and in step with
// the frames: what a run sounds like, for a WAV file of it (--audio-out) and for tests that
// listen to the mix itself rather than to the sources' states. Every source that plays is
// heard, however many there are; volume and pitch changes take effect at once, without
// restarting the sound.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"

namespace engine {

class SoftwareMixer : public AudioBackend {
  public:
    static constexpr int kSampleRate = 22050;

    explicit SoftwareMixer(int sample_rate = kSampleRate);

    void Play(AudioSource& source) override;
    void Stop(AudioSource& source) override;
    void Refresh(AudioSource&) override {}
    void Forget(AudioSource& source) override;

    // Mixes `seconds` more output (whole samples; the fractions carry over to the next call).
    // Nothing sounds while the game's audio is paused.
    void Advance(double seconds);
    // The samples mixed since the last call.
    std::vector<int16_t> TakeSamples();
    int sampleRate() const { return sample_rate_; }
    // Sources being mixed now.
    size_t voices() const { return voices_.size(); }

  private:
    struct Voice {
        AudioSource* source;
        std::shared_ptr<AudioClip> clip;
        double position;  // in the clip's frames
    };

    int sample_rate_;
    double owed_ = 0;  // output samples due but not yet mixed
    std::vector<Voice> voices_;
    std::vector<float> mix_;
    std::vector<int16_t> out_;
};

}  // namespace engine
