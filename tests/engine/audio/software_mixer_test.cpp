// The software mixer: what the mixed output holds for sources that play, loop, stop, change
// volume and pitch, and during the game's audio pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/software_mixer.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

using namespace engine;

namespace {

// At 1000 samples a second one sample is one millisecond, so indices into the output below read as
// milliseconds.
constexpr int kRate = 1000;

// `seconds` of a constant level at the mixer's rate.
std::shared_ptr<AudioClip> Level(int16_t level, float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->sample_rate = kRate;
    clip->samples.assign(static_cast<size_t>(seconds * kRate), level);
    return clip;
}

class SoftwareMixerTest : public ::testing::Test {
  protected:
    SoftwareMixerTest() { AudioBackend::Install(&mixer); }
    // The backend is a raw pointer to a member, so it is uninstalled here while the mixer still
    // exists. Members go in reverse order, mixer before runtime, so sources torn down with the
    // runtime must no longer reach it. The listener's settings are static and would otherwise
    // carry over into the next test.
    ~SoftwareMixerTest() override {
        AudioBackend::Install(nullptr);
        AudioListener::SetPause(false);
        AudioListener::SetVolume(1);
        AudioListener::SetGroupVolume(SoundGroup::Effects, 1);
        AudioListener::SetGroupVolume(SoundGroup::Engine, 1);
    }
    AudioSource* Speaker(std::shared_ptr<AudioClip> clip, bool loop = false) {
        auto* source = CreateGameObject("Speaker")->AddComponent<AudioSource>();
        source->clip = std::move(clip);
        source->loop = loop;
        return source;
    }
    // Mixes the next stretch and takes it out, so each call returns only the samples made since
    // the last one. The runtime runs no frames: changes to sources have to reach the mixer through
    // the calls themselves.
    std::vector<int16_t> Listen(double seconds) {
        mixer.Advance(seconds);
        return mixer.TakeSamples();
    }

    Runtime runtime;
    SoftwareMixer mixer{kRate};
};

TEST_F(SoftwareMixerTest, SourcesAddUpAtTheirVolumes) {
    AudioSource* a = Speaker(Level(10000, 1), true);
    AudioSource* b = Speaker(Level(4000, 1), true);
    a->SetVolume(0.5f);
    a->Play();
    b->Play();
    std::vector<int16_t> out = Listen(0.1);
    ASSERT_EQ(out.size(), 100u);
    // 10000 at half volume plus 4000 at full volume gives 9000; with b silenced below, 5000 is
    // left.
    EXPECT_EQ(out.front(), 9000);
    EXPECT_EQ(out.back(), 9000);
    b->SetVolume(0);  // takes effect at once, without a restart
    EXPECT_EQ(Listen(0.01).back(), 5000);
    EXPECT_EQ(mixer.voices(), 2u) << "a silent loop is still mixed";
}

TEST_F(SoftwareMixerTest, TheMasterAndGroupVolumesScaleTheirSourcesAtOnce) {
    AudioSource* horn = Speaker(Level(10000, 1), true);
    AudioSource* engine = Speaker(Level(4000, 1), true);
    engine->group = SoundGroup::Engine;
    horn->Play();
    engine->Play();
    AudioListener::SetGroupVolume(SoundGroup::Engine, 0.5f);
    EXPECT_EQ(Listen(0.01).back(), 10000 + 2000);
    AudioListener::SetGroupVolume(SoundGroup::Effects, 0);
    EXPECT_EQ(Listen(0.01).back(), 2000) << "the horn is an effect";
    AudioListener::SetVolume(0.5f);
    EXPECT_EQ(Listen(0.01).back(), 1000) << "the master volume scales every group";
    // Source volume 1 times group 0.5 times master 0.5.
    EXPECT_FLOAT_EQ(engine->MixVolume(), 0.25f);
    AudioListener::SetGroupVolume(SoundGroup::Engine, 7);
    EXPECT_FLOAT_EQ(AudioListener::groupVolume(SoundGroup::Engine), 1) << "clamped";
}

TEST_F(SoftwareMixerTest, AOneShotEndsWithItsClipAndALoopWraps) {
    Speaker(Level(1000, 0.25f))->Play();
    Speaker(Level(2000, 0.5f), true)->Play();
    // The one-shot fills samples 0 to 249, where the sum is 1000 + 2000. The loop is 500 samples
    // long, so the second half of the output comes from its second round.
    std::vector<int16_t> out = Listen(1);
    ASSERT_EQ(out.size(), 1000u);
    EXPECT_EQ(out[249], 3000);
    EXPECT_EQ(out[250], 2000) << "the one-shot has ended";
    EXPECT_EQ(out[999], 2000) << "the loop goes round";
    EXPECT_EQ(mixer.voices(), 1u);
}

TEST_F(SoftwareMixerTest, PlayingAgainRestartsAndStopSilences) {
    auto clip = std::make_shared<AudioClip>();
    clip->sample_rate = kRate;
    // Sample i holds i * 10, so an output value tells the place in the clip: after 50 samples the
    // last one is number 49, which holds 490.
    for (int i = 0; i < 100; ++i)
        clip->samples.push_back(static_cast<int16_t>(i * 10));
    AudioSource* ramp = Speaker(clip);
    ramp->Play();
    EXPECT_EQ(Listen(0.05).back(), 490);
    ramp->Play();
    EXPECT_EQ(Listen(0.001).front(), 0) << "from the start again";
    ramp->Stop();
    // Time keeps producing samples after a stop; they are zeros rather than missing.
    std::vector<int16_t> out = Listen(0.02);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](int16_t s) { return s == 0; }));
}

TEST_F(SoftwareMixerTest, PitchShortensTheClipAndFollowsChangesAtOnce) {
    AudioSource* tone = Speaker(Level(1000, 1));
    tone->SetPitch(2);
    tone->Play();
    // At pitch 2 the 1000 clip samples are used up in 500 output samples, 0 to 499, and the rest
    // is silence.
    std::vector<int16_t> out = Listen(1);
    EXPECT_EQ(out[499], 1000);
    EXPECT_EQ(out[500], 0) << "twice as fast: half a second";
}

TEST_F(SoftwareMixerTest, FractionsOfASampleCarryOverFrames) {
    Speaker(Level(1000, 10), true)->Play();
    size_t total = 0;
    for (int frame = 0; frame < 300; ++frame) {
        // A frame is worth 16.67 samples. Dropping the fraction each time would give 16 * 300 =
        // 4800 instead of 5000, and the sound would fall steadily behind the picture.
        mixer.Advance(1.0 / 60);
        total += mixer.TakeSamples().size();
    }
    EXPECT_EQ(total, 5000u) << "five seconds of frames make five seconds of sound";
}

TEST_F(SoftwareMixerTest, TheAudioPauseSilencesAndHoldsThePlace) {
    auto clip = std::make_shared<AudioClip>();
    clip->sample_rate = kRate;
    clip->samples = {100, 200, 300, 400};
    Speaker(clip)->Play();
    EXPECT_EQ(Listen(0.002), (std::vector<int16_t>{100, 200}));
    AudioListener::SetPause(true);
    // The pause still yields three samples of silence, but the clip's position stays put, so
    // playback resumes with 300 rather than skipping ahead.
    EXPECT_EQ(Listen(0.003), (std::vector<int16_t>{0, 0, 0}));
    AudioListener::SetPause(false);
    EXPECT_EQ(Listen(0.002), (std::vector<int16_t>{300, 400}));
}

TEST_F(SoftwareMixerTest, LoudSumsClipInsteadOfWrapping) {
    Speaker(Level(30000, 1), true)->Play();
    Speaker(Level(30000, 1), true)->Play();
    // The sum is 60000, above the 16-bit maximum of 32767; wrapped round it would come out as
    // -5536, heard as a harsh crack.
    EXPECT_EQ(Listen(0.01).back(), 32767);
}

}  // namespace
