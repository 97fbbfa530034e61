/*
 * Checks that playing, stopping and pausing audio sources shows in the mixer's channels. Sources
 * are driven through their own Play and Stop, and the tests then ask the open mixer whether a
 * source's channel is playing. The listener's pause is a static switch, not part of the fixture,
 * so it is cleared after each test.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/platform/audio_mixer.h"
#include "engine/resources/resources.h"

using namespace engine;

namespace {

// Runs against SDL's dummy audio driver, as CI does.
class AudioMixerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL reads this variable when its audio starts, so it has to be set before the mixer
        // opens; the 1 replaces a value already in the environment.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(mixer.Open()) << "the dummy audio driver must open";
    }
    void TearDown() override { AudioListener::SetPause(false); }
    Runtime runtime;
    platform::AudioMixer mixer;
};

TEST_F(AudioMixerTest, PackagedSoundsPlayStopAndFollowThePause) {
    auto* horn = CreateGameObject("Horn")->AddComponent<AudioSource>();
    horn->clip = AudioClip::Load("sounds/horn");
    ASSERT_NE(horn->clip, nullptr);
    horn->loop = true;
    horn->Play();
    EXPECT_TRUE(mixer.IsChannelPlaying(*horn));
    AudioListener::SetPause(true);
    mixer.Sync();
    EXPECT_FALSE(mixer.IsChannelPlaying(*horn));
    AudioListener::SetPause(false);
    mixer.Sync();
    EXPECT_TRUE(mixer.IsChannelPlaying(*horn));
    horn->Stop();
    EXPECT_FALSE(mixer.IsChannelPlaying(*horn));
}

TEST_F(AudioMixerTest, ManySourcesShareTheChannelsWithoutStoppingEachOther) {
    auto clip = AudioClip::Load("sounds/wheel_clicks");
    ASSERT_NE(clip, nullptr);
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 4; ++i) {
        auto* s = CreateGameObject("S" + std::to_string(i))->AddComponent<AudioSource>();
        s->clip = clip;
        // The pitches are 0.8, 0.9, 1.0 and 1.1, so the one shared clip is played at four rates.
        s->SetPitch(0.8f + 0.1f * static_cast<float>(i));
        s->Play();
        sources.push_back(s);
    }
    sources[1]->Stop();
    EXPECT_TRUE(mixer.IsChannelPlaying(*sources[0]));
    EXPECT_FALSE(mixer.IsChannelPlaying(*sources[1]));
    EXPECT_TRUE(mixer.IsChannelPlaying(*sources[3]));
}

}  // namespace
