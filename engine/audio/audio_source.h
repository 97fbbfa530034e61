#pragma once
// A sound player on a scene object. Its state (playing, time, volume) is kept here so the game
// runs the same with or without a sound device; an AudioBackend, when installed, makes it heard.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource;

// What plays the sources on a device (SDL_mixer on desktop). Sources call it on every change.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void Play(AudioSource& source) = 0;
    virtual void Stop(AudioSource& source) = 0;
    // Volume, pitch, loop or the global pause changed.
    virtual void Refresh(AudioSource& source) = 0;
    virtual void Forget(AudioSource& source) = 0;

    static AudioBackend* Installed();
    static void Install(AudioBackend* backend);
    // A second backend told everything the installed one is, beside it (a recording of the
    // mix while the speakers play).
    static AudioBackend* Tap();
    static void InstallTap(AudioBackend* tap);
};

class AudioSource : public Component {
  public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;
    // Whose volume setting it follows besides the master volume.
    SoundGroup group = SoundGroup::Effects;

    float volume() const { return volume_; }
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    float time() const { return time_; }
    // The volume heard: 0 while the game's audio is paused.
    float EffectiveVolume() const;
    // The volume a mixer plays it at, pause aside: its own times its group's and the master's.
    float MixVolume() const;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // A backend slot for its own per-source data (a mixer channel).
    int backend_channel = -1;

  private:
    float volume_ = 1;
    float pitch_ = 1;
    bool playing_ = false;
    float time_ = 0;
};

}  // namespace engine
