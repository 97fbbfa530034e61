/*
 * Turns each clip into a chunk in the device's own format, keeps it per clip and pitch step, and
 * plays it on a mixer channel. The channel table and the source's backend_channel record who holds
 * which channel, and the calls that touch a channel check both first. Open must succeed before
 * anything sounds. After that Play, Stop and Refresh act on single sources, while Sync carries
 * changes of group gain and global pause to the channels in use.
 */
#include "engine/platform/audio_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"

namespace engine::platform {
namespace {

constexpr int kChannels = 32;

int PitchBucket(float pitch) {
    return static_cast<int>(std::lround(pitch * 20.0f));
}

// A mix volume of 0.5 gives 64 of 128; 1.5 would give 192 and is cut to 128.
int MixerVolume(const AudioSource& source) {
    return std::clamp(static_cast<int>(std::lround(source.MixVolume() * MIX_MAX_VOLUME)), 0,
                      MIX_MAX_VOLUME);
}

// Linear resampling: playing `pitch` times faster shortens the clip by that factor.
std::vector<int16_t> Resample(const AudioClip& clip, float pitch) {
    if (std::fabs(pitch - 1.0f) < 1e-3f)
        return clip.samples;
    size_t frames = clip.samples.size() / static_cast<size_t>(clip.channels);
    // A frame is one sample for each channel. At pitch 2 a clip of 1000 frames becomes 500, at
    // pitch 0.5 it becomes 2000.
    size_t out_frames = static_cast<size_t>(static_cast<double>(frames) / pitch);
    std::vector<int16_t> out(out_frames * static_cast<size_t>(clip.channels));
    for (size_t f = 0; f < out_frames; ++f) {
        // At pitch 1.5, output frame 3 reads position 4.5, so it blends source frames 4 and 5 half
        // and half.
        double src = static_cast<double>(f) * pitch;
        size_t i = static_cast<size_t>(src);
        double t = src - static_cast<double>(i);
        // The last frame has no successor, so it is blended with itself instead of reading past
        // the end.
        size_t j = std::min(i + 1, frames - 1);
        for (int c = 0; c < clip.channels; ++c) {
            double a =
                clip.samples[i * static_cast<size_t>(clip.channels) + static_cast<size_t>(c)];
            double b =
                clip.samples[j * static_cast<size_t>(clip.channels) + static_cast<size_t>(c)];
            out[f * static_cast<size_t>(clip.channels) + static_cast<size_t>(c)] =
                static_cast<int16_t>(a + (b - a) * t);
        }
    }
    return out;
}

}  // namespace

void AudioMixer::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    // ChunkFor takes both blocks from SDL_malloc, so both go back through SDL_free, the samples
    // first because their pointer lives in the chunk.
    if (!chunk)
        return;
    SDL_free(chunk->abuf);
    SDL_free(chunk);
}

bool AudioMixer::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Warning(std::string("No sound device, playing silent: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log::Warning(std::string("No sound device, playing silent: ") + Mix_GetError());
        // The destructor does nothing while open_ is false, so the subsystem started above is
        // given back here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The device may run at other settings than those requested; ChunkFor converts to the ones
    // reported here.
    Mix_QuerySpec(&device_rate_, &device_format_, &device_channels_);
    Mix_AllocateChannels(kChannels);
    channel_owner_.assign(kChannels, nullptr);
    open_ = true;
    AudioBackend::Install(this);
    return true;
}

AudioMixer::~AudioMixer() {
    if (!open_)
        return;
    // Another backend may have been installed since; that one is left in place.
    if (AudioBackend::Installed() == this)
        AudioBackend::Install(nullptr);
    // Channels stop before the chunks they read from are freed, and the device closes after both.
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* AudioMixer::ChunkFor(const AudioClip& clip, float pitch) {
    auto key = std::make_pair(&clip, PitchBucket(pitch));
    if (auto it = chunks_.find(key); it != chunks_.end())
        return it->second.get();
    // Uses the pitch of the bucket, not the caller's, so the cached chunk does not depend on which
    // source asked first.
    std::vector<int16_t> pcm = Resample(clip, static_cast<float>(key.second) / 20.0f);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels), clip.sample_rate,
                          device_format_, static_cast<Uint8>(device_channels_), device_rate_) < 0) {
        log::Error(std::string("Audio clip cannot be converted: ") + SDL_GetError());
        return nullptr;
    }
    cvt.len = static_cast<int>(pcm.size() * sizeof(int16_t));
    // The conversion works in place and can need more room than the input, hence the factor
    // len_mult.
    cvt.buf = static_cast<Uint8*>(
        SDL_malloc(static_cast<size_t>(cvt.len) * static_cast<size_t>(cvt.len_mult)));
    std::memcpy(cvt.buf, pcm.data(), static_cast<size_t>(cvt.len));
    if (cvt.needed)
        SDL_ConvertAudio(&cvt);
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    chunk->allocated = 1;
    chunk->abuf = cvt.buf;
    chunk->alen = static_cast<Uint32>(cvt.len_cvt);
    chunk->volume = MIX_MAX_VOLUME;
    // The map owns the chunk, and entries stay until the destructor, so the returned pointer holds
    // while channels play it.
    return chunks_.emplace(key, Chunk(chunk)).first->second.get();
}

// A sound that ends by itself leaves its number in the source. Once Play gives that channel to
// another source, the table names the new one and the first no longer matches.
bool AudioMixer::Owns(const AudioSource& source) const {
    int c = source.backend_channel;
    return c >= 0 && c < kChannels && channel_owner_[static_cast<size_t>(c)] == &source;
}

void AudioMixer::Play(AudioSource& source) {
    if (!open_ || !source.clip)
        return;
    // Gives up the channel the source still holds, so playing again restarts the sound instead of
    // layering a second copy.
    Stop(source);
    Mix_Chunk* chunk = ChunkFor(*source.clip, source.pitch());
    if (!chunk)
        return;
    // The first -1 takes any free channel; as a loop count, -1 repeats without end and 0 plays
    // once.
    int channel = Mix_PlayChannel(-1, chunk, source.loop ? -1 : 0);
    if (channel < 0)
        return;  // every channel busy: this sound is dropped
    // Sync pauses channels only when the global pause changes, so one started during a pause has
    // to be paused here.
    if (paused_)
        Mix_Pause(channel);
    Mix_Volume(channel, MixerVolume(source));
    source.backend_channel = channel;
    channel_owner_[static_cast<size_t>(channel)] = &source;
    pitch_bucket_[&source] = PitchBucket(source.pitch());
}

void AudioMixer::Stop(AudioSource& source) {
    if (!Owns(source))
        return;
    Mix_HaltChannel(source.backend_channel);
    channel_owner_[static_cast<size_t>(source.backend_channel)] = nullptr;
    source.backend_channel = -1;
}

void AudioMixer::Refresh(AudioSource& source) {
    if (!Owns(source))
        return;
    // A new pitch step needs other samples, so the sound starts again from the beginning. A move
    // from 1.00 to 1.02 stays in bucket 20 and only sets the volume.
    if (pitch_bucket_[&source] != PitchBucket(source.pitch())) {
        Play(source);
        return;
    }
    Mix_Volume(source.backend_channel, MixerVolume(source));
}

void AudioMixer::Forget(AudioSource& source) {
    // Stop keeps the pitch record, so it is erased separately and nothing stays filed under the
    // source's address.
    Stop(source);
    pitch_bucket_.erase(&source);
}

void AudioMixer::Sync() {
    if (!open_)
        return;
    const float gains[2] = {AudioListener::GainOf(SoundGroup::Effects),
                            AudioListener::GainOf(SoundGroup::Engine)};
    // Channel volumes already contain the old gains, so a change has to be written to each owned
    // channel again.
    if (gains[0] != gains_[0] || gains[1] != gains_[1]) {
        gains_[0] = gains[0];
        gains_[1] = gains[1];
        for (size_t c = 0; c < channel_owner_.size(); ++c)
            if (channel_owner_[c])
                Mix_Volume(static_cast<int>(c), MixerVolume(*channel_owner_[c]));
    }
    if (paused_ == AudioListener::pause())
        return;
    paused_ = AudioListener::pause();
    paused_ ? Mix_Pause(-1) : Mix_Resume(-1);
}

bool AudioMixer::IsChannelPlaying(const AudioSource& source) const {
    // SDL_mixer counts a paused channel as playing, so the pause is tested as well.
    return Owns(source) && Mix_Playing(source.backend_channel) &&
           !Mix_Paused(source.backend_channel);
}

}  // namespace engine::platform
