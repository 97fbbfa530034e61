#pragma once
// Plays the engine's audio sources through SDL_mixer.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"

struct Mix_Chunk;

namespace engine::platform {

class AudioMixer : public AudioBackend {
  public:
    // Opens the sound device; false (with one log line) when there is none. The game then runs
    // silent: sources keep their state without a backend.
    bool Open();
    ~AudioMixer() override;

    void Play(AudioSource& source) override;
    void Stop(AudioSource& source) override;
    void Refresh(AudioSource& source) override;
    void Forget(AudioSource& source) override;
    // Once per frame: follows the global pause and the master and group volumes.
    void Sync();

    bool IsChannelPlaying(const AudioSource& source) const;
    bool open() const { return open_; }

  private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    // The clip converted to the device's format, resampled for the pitch (in steps of 1/20).
    Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch);
    bool Owns(const AudioSource& source) const;

    bool open_ = false;
    // The master and group gains the playing channels were set for.
    float gains_[2] = {1, 1};
    bool paused_ = false;
    int device_rate_ = 0;
    int device_channels_ = 0;
    unsigned short device_format_ = 0;
    std::map<std::pair<const AudioClip*, int>, Chunk> chunks_;
    std::vector<AudioSource*> channel_owner_;
    std::map<AudioSource*, int> pitch_bucket_;
};

}  // namespace engine::platform
