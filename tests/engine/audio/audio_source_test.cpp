/*
 * Steps a single AudioSource through simulated frames and checks its play state, position and
 * volume. Expected positions are the frame count times the 0.02 s step, measured against a
 * one-second clip. Each test has its own Runtime and source, but the listener's pause is static
 * state shared between tests, so teardown clears it.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

using namespace engine;

namespace {

std::shared_ptr<AudioClip> OneSecondClip() {
    auto clip = std::make_shared<AudioClip>();
    clip->sample_rate = 1000;
    clip->samples.assign(1000, 0);
    return clip;
}

class AudioSourceTest : public ::testing::Test {
  protected:
    void TearDown() override { AudioListener::SetPause(false); }
    Runtime runtime;
    // Declared after runtime because members are initialised in order, and the object must be
    // created once the Runtime exists.
    AudioSource* source = CreateGameObject("Speaker")->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, OneShotStopsAtTheEndOfItsClip) {
    source->clip = OneSecondClip();
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // 45 steps of 0.02 s reach 0.9 s; the 10 below would reach 1.1 s, past the clip's end.
    runtime.RunFrames(45, 0.02);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.9f, 1e-3f);
    runtime.RunFrames(10, 0.02);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndWraps) {
    source->clip = OneSecondClip();
    source->loop = true;
    source->Play();
    // 75 steps make 1.5 s, which wraps to 0.5 s in a one-second clip.
    runtime.RunFrames(75, 0.02);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
}

TEST_F(AudioSourceTest, GlobalPauseHoldsPlaybackButTimeScaleDoesNot) {
    source->clip = OneSecondClip();
    source->SetVolume(0.5f);
    source->Play();
    Time::SetTimeScale(0);
    runtime.RunFrames(10, 0.02);
    EXPECT_NEAR(source->time(), 0.2f, 1e-3f) << "sound runs in real time";
    AudioListener::SetPause(true);
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0);
    runtime.RunFrames(10, 0.02);
    EXPECT_NEAR(source->time(), 0.2f, 1e-3f);
    AudioListener::SetPause(false);
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.5f);
}

TEST_F(AudioSourceTest, NoClipNoSoundAndVolumeStaysInRange) {
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->SetVolume(1.7f);
    EXPECT_FLOAT_EQ(source->volume(), 1);
    source->SetVolume(-1);
    EXPECT_FLOAT_EQ(source->volume(), 0);
}

TEST_F(AudioSourceTest, DisablingStops) {
    source->clip = OneSecondClip();
    source->loop = true;
    source->Play();
    // No frame runs after this, so disabling must stop the source at once; looping rules out a
    // natural end.
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
