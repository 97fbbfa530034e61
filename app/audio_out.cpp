/*
 * Records the game's sound by letting a mixer listen at the audio backend's tap. A frame hook
 * advances the mixer by the frame's length and appends its samples to the file. The constructor
 * writes a header for zero samples, and the destructor detaches hook and tap, then writes the
 * header again with the real count.
 */
#include "app/audio_out.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace railmoor::app {

AudioOut::AudioOut(engine::Runtime& runtime, const std::string& path)
    : runtime_(runtime), path_(path), file_(path, std::ios::binary | std::ios::trunc) {
    if (!file_) {
        engine::log::Error("Sound not recorded: cannot write " + path);
        return;
    }
    file_ << engine::WavHeader(mixer_.sampleRate(), 1, 0);
    engine::AudioBackend::InstallTap(&mixer_);
    // Each frame adds the sound of its own length, paused or not, as the speakers would.
    hook_ = runtime_.AddFrameHook([this] {
        mixer_.Advance(engine::Time::unscaledDeltaTime());
        Write();
    });
}

void AudioOut::Write() {
    for (int16_t s : mixer_.TakeSamples()) {
        // Unsigned, so the shift brings in zeros: -2 becomes 0xfffe and is stored low byte first,
        // fe then ff.
        const auto u = static_cast<uint16_t>(s);
        file_.put(static_cast<char>(u & 0xff));
        file_.put(static_cast<char>(u >> 8));
        ++samples_;
    }
}

AudioOut::~AudioOut() {
    // hook_ is still -1 when the file could not be opened, and then nothing was installed.
    if (hook_ < 0)
        return;
    runtime_.RemoveFrameHook(hook_);
    if (engine::AudioBackend::Tap() == &mixer_)
        engine::AudioBackend::InstallTap(nullptr);
    file_.seekp(0);
    file_ << engine::WavHeader(mixer_.sampleRate(), 1, samples_);
    file_.close();
    if (!file_)
        engine::log::Error("Sound not recorded: writing " + path_ + " failed");
    else
        engine::log::Info("Sound written: " + path_ + " (" +
                          std::to_string(samples_ / static_cast<uint32_t>(mixer_.sampleRate())) +
                          " s)");
}

}  // namespace railmoor::app
