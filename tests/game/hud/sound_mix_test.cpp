// The locomotive's sounds as heard: the mixed output of the software mixer, not the sources'
// states. Each source gets a clip whose level or rhythm can be read back from the mix.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/software_mixer.h"
#include "game/track/button_horn.h"
#include "tests/game/hud/hud_fixture.h"

namespace hud_testing {
namespace {

constexpr int kRate = engine::SoftwareMixer::kSampleRate;

// `seconds` of a constant level.
std::shared_ptr<engine::AudioClip> Level(int16_t level, float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->sample_rate = kRate;
    clip->samples.assign(static_cast<size_t>(seconds * kRate), level);
    return clip;
}

// One second of a square wave of `hz`.
std::shared_ptr<engine::AudioClip> Square(int hz, int16_t level) {
    auto clip = Level(level, 1);
    for (size_t i = 0; i < clip->samples.size(); ++i)
        if ((i * static_cast<size_t>(hz) * 2 / kRate) % 2)
            clip->samples[i] = static_cast<int16_t>(-level);
    return clip;
}

class SoundMixTest : public HudTest {
  protected:
    SoundMixTest() { engine::AudioBackend::InstallTap(&mix); }
    ~SoundMixTest() override { engine::AudioBackend::InstallTap(nullptr); }

    // Frames of kStep, the mixer following each; the mixed samples.
    std::vector<int16_t> Listen(int frames) {
        std::vector<int16_t> out;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            mix.Advance(kStep);
            std::vector<int16_t> part = mix.TakeSamples();
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }
    static float MeanLevel(const std::vector<int16_t>& samples, size_t from = 0) {
        double sum = 0;
        for (size_t i = from; i < samples.size(); ++i)
            sum += std::abs(static_cast<double>(samples[i]));
        return samples.size() > from ? static_cast<float>(sum / double(samples.size() - from))
                                     : 0.0f;
    }
    // Times the mix rises through `threshold`, from silence before the first sample.
    static int Onsets(const std::vector<int16_t>& samples, int threshold) {
        int onsets = 0;
        int16_t before = 0;
        for (int16_t s : samples) {
            onsets += before < threshold && s >= threshold;
            before = s;
        }
        return onsets;
    }
    // A steam locomotive whose beats are short loud bursts over a quiet idle hiss.
    void MakeSteam() {
        sound->steamSound = true;
        engine::AudioSource* beatA = Source("ChuffA");
        engine::AudioSource* beatB = Source("ChuffB");
        engine::AudioSource* idle = Source("SteamIdle", true);
        beatA->clip = beatB->clip = Level(20000, 0.05f);
        idle->clip = Level(1000, 1);
        sound->listOfSoundEngine = {beatA, beatB, idle};
    }

    engine::SoftwareMixer mix;
};

TEST_F(SoundMixTest, SteamBeatsAreHeardAndComeFasterWithSpeedEitherWay) {
    MakeSteam();
    // Top speed 25 m/s: a beat every 25 / v / 5 s (rounded up to the 0.02 s steps).
    struct Case {
        float speed;
        int beats;  // in 4 s
    };
    const Case cases[] = {{0, 0}, {5, 4}, {10, 8}, {20, 15}, {-20, 15}, {-5, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed);
        locomotive->speed = c.speed;
        sound->totalTime = 1000;
        std::vector<int16_t> heard = Listen(200);
        EXPECT_EQ(Onsets(heard, 10000), c.beats);
        EXPECT_GT(MeanLevel(heard), 200) << "the idle hiss goes on under the beats";
    }
}

TEST_F(SoundMixTest, TheSquealFollowsBrakeAndSpeed) {
    engine::AudioSource* diesel = Source("Diesel", true);
    diesel->clip = Level(0, 1);  // silent, so only the squeal is heard
    sound->listOfSoundEngine = {diesel};
    sound->listOfSoundBrake[1]->clip = Level(10000, 1);
    struct Case {
        float speed, brake, level;  // level: 10000 x brake x |speed| / top speed
    };
    const Case cases[] = {{10, 0.5f, 2000}, {25, 1, 10000}, {10, 0.05f, 0},
                          {-10, 1, 4000},   {0, 1, 0},      {20, 0.8f, 6400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " brake " << c.brake);
        locomotive->speed = c.speed;
        brake->SetValue(c.brake);
        // The first frame catches up with the change; the next ones are steady.
        std::vector<int16_t> heard = Listen(10);
        EXPECT_NEAR(MeanLevel(heard, heard.size() / 2), c.level, 2);
    }
}

TEST_F(SoundMixTest, TheHornSwellsWhileHeldAndFadesAway) {
    Control("ButtonHorn")->AddComponent<ButtonHorn>();
    sound->soundHorn->clip = Level(10000, 1);
    engine::EventSystem::PointerDown(engine::EventSystem::kMouse, Centre(*Control("ButtonHorn")));
    std::vector<float> swell;
    for (int i = 0; i < 4; ++i)
        swell.push_back(MeanLevel(Listen(20)));  // 0.4 s each
    EXPECT_LT(swell[0], 2500);
    EXPECT_GT(swell[1], swell[0]);
    EXPECT_GT(swell[2], swell[1]);
    EXPECT_GT(swell[3], 9500) << "full after about 1.5 s";
    engine::EventSystem::PointerUp(engine::EventSystem::kMouse, Centre(*Control("ButtonHorn")));
    std::vector<float> fade;
    for (int i = 0; i < 6; ++i)
        fade.push_back(MeanLevel(Listen(20)));
    for (size_t i = 1; i < fade.size(); ++i)
        EXPECT_LT(fade[i], fade[i - 1]) << "fading at " << 0.4 * double(i) << " s";
    EXPECT_LT(fade[5], 500) << "silent after about 2 s";
}

TEST_F(SoundMixTest, TheBellRingsOutItsClip) {
    sound->soundBell->clip = Level(10000, 0.5f);
    sound->OnButtonBellDown();
    std::vector<int16_t> heard = Listen(40);
    EXPECT_NEAR(MeanLevel({heard.begin(), heard.begin() + kRate / 4}), 10000, 1);
    EXPECT_EQ(MeanLevel({heard.begin() + kRate * 6 / 10, heard.end()}), 0);
}

// The diesel and electric loop rises in volume and pitch with throttle and speed.
TEST_F(SoundMixTest, TheEngineLoopFollowsThrottleAndSpeed) {
    engine::AudioSource* diesel = Source("Diesel", true);
    diesel->clip = Square(100, 10000);
    sound->listOfSoundEngine = {diesel};
    struct Case {
        float throttle, speed, volume, pitch;
    };
    const Case cases[] = {
        {0, 0, 0.25f, 0.8f}, {1, 0, 0.7f, 0.9f},   {0.5f, 12.5f, 0.575f, 1.1f},
        {1, 25, 0.9f, 1.4f}, {1, -25, 0.9f, 1.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "throttle " << c.throttle << " speed " << c.speed);
        throttle->SetValue(c.throttle);
        locomotive->speed = c.speed;
        Listen(1);
        std::vector<int16_t> heard = Listen(50);  // one second
        EXPECT_NEAR(MeanLevel(heard), 10000 * c.volume, 10000 * 0.01f);
        // 100 Hz at pitch 1: one rise through 0 per period.
        EXPECT_NEAR(Onsets(heard, 0), 100 * c.pitch, 2);
    }
}

}  // namespace
}  // namespace hud_testing
