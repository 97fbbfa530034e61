/*
 * Checks which locomotive sounds start, how often and at what volume, by reading the audio sources
 * and the recorded list of plays. The tests set speed, brake or a button, let frames run, and then
 * compare the sources with hand-computed values. Horn and bell volumes change in repeated timed
 * steps, so the number of frames and their length decide how many steps have happened at each
 * check.
 */
#include <gtest/gtest.h>

#include "game/track/button_bell.h"
#include "game/track/button_horn.h"
#include "tests/game/hud/hud_fixture.h"

namespace hud_testing {
namespace {

class SoundTest : public HudTest {
  protected:
    // Steam: two exhaust beats and the idle loop.
    void MakeSteam() {
        // The flag selects beats instead of a continuous engine loop. The order of the list
        // matters: the beats come first and the idle loop last.
        sound->steamSound = true;
        beatA = Source("ChuffA");
        beatB = Source("ChuffB");
        idle = Source("SteamIdle", true);
        sound->listOfSoundEngine = {beatA, beatB, idle};
    }
    engine::AudioSource* Squeal() const { return sound->listOfSoundBrake[1]; }
    // Leaves the pointer down, so a test can let frames pass while the button is held, until
    // Release.
    void Press(const char* button) {
        engine::EventSystem::PointerDown(engine::EventSystem::kMouse, Centre(*Control(button)));
    }
    void Release(const char* button) {
        engine::EventSystem::PointerUp(engine::EventSystem::kMouse, Centre(*Control(button)));
    }

    engine::AudioSource* beatA = nullptr;
    engine::AudioSource* beatB = nullptr;
    engine::AudioSource* idle = nullptr;
};

TEST_F(SoundTest, ASteamConvoyStandingStillPlaysOnlyTheIdleLoop) {
    MakeSteam();
    Frames(50);
    EXPECT_TRUE(idle->isPlaying());
    // One play over 50 frames shows that the loop is started once and not again each frame.
    EXPECT_EQ(sounds.Plays(idle), 1);
    EXPECT_FLOAT_EQ(idle->volume(), 0.25f);
    EXPECT_EQ(sounds.Plays(beatA), 0);
    EXPECT_EQ(sounds.Plays(beatB), 0);
}

TEST_F(SoundTest, SteamBeatsAlternateAndComeFasterWithSpeed) {
    MakeSteam();
    // Top speed 25 m/s: at 20 m/s a beat is due once 25 / 20 / 5 = 0.25 s have passed, which
    // 0.02 s steps reach on the 14th step after a beat. The first beat comes at once.
    locomotive->speed = 20;
    Frames(1);
    EXPECT_EQ(sounds.Plays(beatB), 1);
    Frames(49);  // beats on steps 1, 15, 29 and 43
    std::vector<engine::AudioSource*> beats;
    // The record also holds the idle loop's start, so the beats are filtered out in the order they
    // were played.
    for (engine::AudioSource* played : sounds.plays)
        if (played == beatA || played == beatB)
            beats.push_back(played);
    EXPECT_EQ(beats, (std::vector<engine::AudioSource*>{beatB, beatA, beatB, beatA}));
}

TEST_F(SoundTest, OtherLocomotivesLoopTheirEngineAndSquealWhenBrakingEitherWay) {
    engine::AudioSource* diesel = Source("Diesel", true);
    sound->listOfSoundEngine = {diesel};
    struct Case {
        float speed, brake;
        bool squeals;
        float volume;  // brake x |speed| / top speed (25 m/s)
    };
    const Case cases[] = {
        {10, 0.5f, true, 0.2f}, {25, 1, true, 1}, {10, 0.1f, false, 0},
        {-10, 1, true, 0.4f},   {0, 1, false, 0},
    };
    // The cases share one locomotive, so the third one also proves that a squeal already sounding
    // from the second is stopped. Its brake of 0.1 would give 0.04 by the formula, yet silence is
    // expected.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " brake " << c.brake);
        locomotive->speed = c.speed;
        brake->SetValue(c.brake);
        Frames(1);
        EXPECT_EQ(Squeal()->isPlaying(), c.squeals);
        if (c.squeals) {
            EXPECT_NEAR(Squeal()->volume(), c.volume, 1e-5f);
        }
    }
    // The engine loop was started once and kept running through all five cases; the last case
    // leaves the speed at 0.
    EXPECT_EQ(sounds.Plays(diesel), 1);
    EXPECT_FLOAT_EQ(diesel->volume(), 0.25f) << "standing, throttle closed";
}

TEST_F(SoundTest, NothingSoundsAtAStation) {
    MakeSteam();
    MenuController::gameStatus = GameStatus::main_menu;
    // At this speed steam beats would be due, so the silence comes from the game status.
    locomotive->speed = 20;
    Frames(20);
    EXPECT_TRUE(sounds.plays.empty());
}

TEST_F(SoundTest, TheHornSwellsWhileHeldAndFadesAfterwards) {
    Control("ButtonHorn")->AddComponent<ButtonHorn>();
    engine::AudioSource* horn = sound->soundHorn;
    Press("ButtonHorn");
    EXPECT_TRUE(horn->isPlaying());
    EXPECT_FLOAT_EQ(horn->volume(), 0);
    EXPECT_FLOAT_EQ(smoke->startSize, 3) << "the smoke puffs up";
    // +0.035 every 0.05 s from the press on: by 0.52 s the steps of 0, 0.05, ... 0.5 s.
    Frames(52, 0.01f);
    EXPECT_NEAR(horn->volume(), 11 * 0.035f, 1e-4f);
    Frames(108, 0.01f);  // 1.6 s: full after 29 steps
    // 29 x 0.035 is 1.015, so the last step must be held at 1, and the repeating call must have
    // ended itself.
    EXPECT_FLOAT_EQ(horn->volume(), 1);
    EXPECT_FALSE(sound->IsInvoking("StartHorn"));

    Release("ButtonHorn");
    EXPECT_FLOAT_EQ(smoke->startSize, 1.5f);
    Frames(102, 0.01f);  // -0.025 every 0.05 s: 21 steps by 1.02 s
    EXPECT_NEAR(horn->volume(), 1 - 21 * 0.025f, 1e-4f);
    // From 0.475 another 19 steps reach 0, well within these 1.5 s.
    Frames(150, 0.01f);
    EXPECT_FLOAT_EQ(horn->volume(), 0);
    EXPECT_FALSE(sound->IsInvoking("StopHorn"));
    EXPECT_TRUE(horn->isPlaying()) << "the horn keeps playing, silently";
}

TEST_F(SoundTest, ANewHornPressRestartsTheSwellFromSilence) {
    Control("ButtonHorn")->AddComponent<ButtonHorn>();
    Press("ButtonHorn");
    Frames(52, 0.01f);
    Release("ButtonHorn");
    Frames(12, 0.01f);
    Press("ButtonHorn");
    // The swell had reached 0.385 and three fade steps took it to 0.31, so a 0 here can only come
    // from the new press.
    EXPECT_FLOAT_EQ(sound->soundHorn->volume(), 0);
    EXPECT_FALSE(sound->IsInvoking("StopHorn"));
    EXPECT_TRUE(sound->IsInvoking("StartHorn"));
}

TEST_F(SoundTest, TheBellRingsAtFullVolumeAndItsReleaseTakesOneFadeStep) {
    Control("ButtonBell")->AddComponent<ButtonBell>();
    engine::AudioSource* bell = sound->soundBell;
    // Starts below full so that the press has to raise the volume.
    bell->SetVolume(0.3f);
    Press("ButtonBell");
    EXPECT_TRUE(bell->isPlaying());
    EXPECT_FLOAT_EQ(bell->volume(), 1);
    Release("ButtonBell");
    Frames(10);
    // Ten frames last 0.2 s, time for several steps of a repeating fade, but just one of 0.025 is
    // taken.
    EXPECT_FLOAT_EQ(bell->volume(), 0.975f);
}

TEST_F(SoundTest, BellFadeStepsStopAtTheirBounds) {
    engine::AudioSource* bell = sound->soundBell;
    bell->SetVolume(0.05f);
    // The steps are scheduled by name here, since the button itself does not repeat them.
    sound->InvokeRepeating("StopBell", 0, 0.05f);
    Frames(10);  // 0.05 -> 0.025 -> 0
    EXPECT_FLOAT_EQ(bell->volume(), 0);
    EXPECT_FALSE(sound->IsInvoking("StopBell"));
    bell->SetVolume(0.95f);
    sound->InvokeRepeating("StartBell", 0, 0.05f);
    Frames(10);  // 0.95 -> 0.985 -> 1
    // The second step would give 1.02, so it is held at 1 and the repetition ends.
    EXPECT_FLOAT_EQ(bell->volume(), 1);
    EXPECT_FALSE(sound->IsInvoking("StartBell"));
}

}  // namespace
}  // namespace hud_testing
