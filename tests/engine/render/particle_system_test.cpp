/*
 * Drives particle systems through fixed time steps and checks how many particles they hold, how
 * old they are and where they go. Most tests make a silent system on an inactive object, set only
 * what they examine, wake the object and step the simulation by hand. The last test lets the
 * runtime drive one system instead and compares it with a twin stepped by hand. Quality level and
 * render statistics are static state that reaches every system, so the fixture sets the level
 * before each test and puts both back afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/render/particle_presets.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_stats.h"

using namespace engine;

namespace {

// Steps of 1/64 s are exact in binary, so times add up without rounding.
constexpr float kStep = 1.0f / 64.0f;

// Each test gets a new fixture and with it a new Runtime, but the static quality settings and
// render statistics outlive it and need the explicit clean-up.
class ParticleTest : public ::testing::Test {
  protected:
    void SetUp() override { QualitySettings::SetQualityLevel(5); }  // a budget of 1
    void TearDown() override {
        QualitySettings::Reset();
        // No frame has the number -1, so this stands for nothing having been drawn.
        RenderStats::last().drawnFrame = -1;
    }

    // A quiet system: nothing emitted until the test says so.
    ParticleSystem* Make() {
        auto* object = CreateGameObject("Emitter");
        object->SetActive(false);  // set up before it wakes and starts playing
        auto* system = object->AddComponent<ParticleSystem>();
        // A fixed seed makes random choices repeat from run to run.
        system->randomSeed = 7;
        system->emissionRate = 0;
        // Far longer than the runs here, so unless a test shortens it the particle count equals
        // the number emitted.
        system->startLifetime = 100;
        system->startSpeed = 0;
        return system;
    }
    // Takes seconds / kStep steps when the time is a multiple of 1/64 s: 0.5 s gives exactly 32.
    // Any other time is rounded up to a whole step.
    static void Run(ParticleSystem* s, float seconds) {
        for (float t = 0; t < seconds; t += kStep)
            s->Simulate(kStep);
    }

    Runtime runtime;
};

}  // namespace

TEST_F(ParticleTest, EmitsAtItsRateOverTime) {
    ParticleSystem* s = Make();
    s->emissionRate = 10;
    s->gameObject().SetActive(true);
    ASSERT_TRUE(s->isPlaying()) << "plays on awake";
    Run(s, 0.5f);
    // 10 per second for 0.5 s makes 5, and the further 1.5 s adds 15.
    EXPECT_EQ(s->particleCount(), 5);
    Run(s, 1.5f);
    EXPECT_EQ(s->particleCount(), 20);
}

TEST_F(ParticleTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem* s = Make();
    s->startLifetime = 0.5f;
    s->bursts = {{0, 5}};
    s->looping = false;
    s->duration = 10;
    s->gameObject().SetActive(true);
    Run(s, 0.25f);
    EXPECT_EQ(s->particleCount(), 5);
    EXPECT_NEAR(s->particles().front().age, 0.25f - kStep, 1e-6f) << "born in the first step";
    Run(s, 0.25f);
    EXPECT_EQ(s->particleCount(), 5) << "aged 0.5 - 1/64: still alive";
    // The 33rd step brings the age to 32/64 = 0.5, and reaching the lifetime is enough to die.
    s->Simulate(kStep);
    EXPECT_EQ(s->particleCount(), 0);
}

TEST_F(ParticleTest, NeverHoldsMoreThanItsMaximumScaledByTheQualityBudget) {
    ParticleSystem* s = Make();
    // Would give 1000 particles in the second simulated, so the cap of 40 is what decides the
    // count.
    s->emissionRate = 1000;
    s->maxParticles = 40;
    s->gameObject().SetActive(true);
    Run(s, 1);
    EXPECT_EQ(s->particleCount(), 40);
    // Empties the system first, so the second count shows only what the smaller cap of 40 / 4 = 10
    // lets in.
    s->Clear();
    QualitySettings::SetQualityLevel(0);  // a quarter of the budget
    EXPECT_EQ(s->effectiveMaxParticles(), 10);
    Run(s, 1);
    EXPECT_EQ(s->particleCount(), 10);
    s->Emit(5);
    EXPECT_EQ(s->particleCount(), 10) << "explicit emission obeys the cap too";
}

TEST_F(ParticleTest, BurstsRepeatEveryCycleWhileLooping) {
    ParticleSystem* s = Make();
    s->duration = 1;
    s->bursts = {{0, 3}, {0.5f, 1}};
    s->gameObject().SetActive(true);
    Run(s, 2.25f);  // bursts at 0, 0.5, 1, 1.5, 2
    // The burst of 3 falls due at 0, 1 and 2 s, the burst of 1 at 0.5 and 1.5 s: 11 in all.
    EXPECT_EQ(s->particleCount(), 3 + 1 + 3 + 1 + 3);
}

TEST_F(ParticleTest, WithoutLoopingItEmitsOneCycleThenStops) {
    ParticleSystem* s = Make();
    s->looping = false;
    s->duration = 1;
    s->emissionRate = 8;
    s->gameObject().SetActive(true);
    Run(s, 3);
    // Only the first second emits, 8 particles; the other two add none. Half of a new cycle then
    // adds 4.
    EXPECT_EQ(s->particleCount(), 8);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    Run(s, 0.5f);
    EXPECT_EQ(s->particleCount(), 12) << "playing again starts a new cycle";
}

TEST_F(ParticleTest, StopEndsEmissionButLetsParticlesLive) {
    ParticleSystem* s = Make();
    s->emissionRate = 16;
    s->gameObject().SetActive(true);
    Run(s, 1);
    s->Stop();
    Run(s, 1);
    EXPECT_EQ(s->particleCount(), 16);
}

TEST_F(ParticleTest, GravityPullsParticlesDownStepByStep) {
    ParticleSystem* s = Make();
    s->gravityModifier = 1;
    s->gameObject().SetActive(true);
    s->Emit(1);
    // With 32 steps the sum is 528 and y is about -1.265. The exact free fall, g t^2 / 2, would be
    // -1.226, well outside the tolerance, so this test holds the order of integration in place.
    const int steps = 32;
    for (int i = 0; i < steps; ++i)
        s->Simulate(kStep);
    // Velocity first, then position: after n steps y = -g dt^2 (1 + 2 + ... + n).
    float expected = -9.81f * kStep * kStep * (steps * (steps + 1) / 2.0f);
    EXPECT_NEAR(s->particles().front().position.y, expected, 1e-4f);
    EXPECT_NEAR(s->particles().front().velocity.y, -9.81f * kStep * steps, 1e-4f);
}

TEST_F(ParticleTest, WorldSpaceParticlesStayBehindAMovingEmitterLocalOnesComeAlong) {
    for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
        ParticleSystem* s = Make();
        s->simulationSpace = space;
        // Without a radius the particle is born exactly at the emitter, which makes both expected
        // positions exact.
        s->coneRadius = 0;
        s->gameObject().transform().SetPosition({5, 0, 0});
        s->gameObject().SetActive(true);
        s->Emit(1);
        // Moves the emitter only after the birth, so the stored position shows which space it is
        // kept in.
        s->gameObject().transform().SetPosition({50, 0, 0});
        s->Simulate(kStep);
        Vector3 stored = s->particles().front().position;
        if (space == SimulationSpace::World)
            EXPECT_TRUE(stored.ApproxEquals({5, 0, 0})) << "left where it was born";
        else
            EXPECT_TRUE(stored.ApproxEquals(Vector3::zero)) << "kept relative to the emitter";
    }
}

TEST_F(ParticleTest, EmissionFollowsTheObjectsUpAxis) {
    ParticleSystem* s = Make();
    s->startSpeed = 2;
    // No spread, so the whole speed of 2 goes along the axis.
    s->coneAngle = 0;
    s->gameObject().transform().SetEulerAngles({0, 0, -90});  // local up now points along +x
    s->gameObject().SetActive(true);
    s->Emit(1);
    EXPECT_TRUE(s->particles().front().velocity.ApproxEquals({2, 0, 0}, 1e-5f));
}

TEST_F(ParticleTest, SizeAndColourChangeOverLife) {
    ParticleSystem* s = Make();
    s->startLifetime = 2;
    s->startSize = 2;
    s->sizeOverLifetime = {1, 3};
    s->startColor = {1, 0.5f, 0, 1};
    s->colorOverLifetimeEnd = {1, 1, 1, 0};
    s->gameObject().SetActive(true);
    s->Emit(1);
    s->Simulate(1);  // half way
    const Particle& p = s->particles().front();
    // Half way the factor between 1 and 3 is 2, times the start size 2.
    EXPECT_FLOAT_EQ(s->SizeOf(p), 4);
    Color c = s->ColorOf(p);
    // The colour over life multiplies the start colour: green is 0.5 * 1. Blending from the start
    // colour to the end colour would give 0.75. Alpha goes from 1 to 0 and is 0.5 here.
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
}

TEST_F(ParticleTest, PresetsMoveTheWayTheirWeatherDoes) {
    struct Case {
        ParticlePreset preset;
        bool rises;
    };
    for (Case c : {Case{ParticlePreset::Smoke, true}, Case{ParticlePreset::Steam, true},
                   Case{ParticlePreset::Rain, false}, Case{ParticlePreset::Snow, false}}) {
        ParticleSystem* s = Make();
        ApplyParticlePreset(*s, c.preset);
        s->gameObject().SetActive(true);
        Run(s, 0.5f);
        // Make() sets the rate to 0, so particles appear only if the preset brings its own
        // emission.
        ASSERT_GT(s->particleCount(), 0) << static_cast<int>(c.preset);
        float mean = 0;
        for (const Particle& p : s->particles())
            mean += p.position.y;
        mean /= static_cast<float>(s->particleCount());
        // The emitter stays at the origin, so the sign of the mean height tells rising from
        // falling.
        EXPECT_EQ(mean > 0, c.rises) << static_cast<int>(c.preset) << " mean height " << mean;
    }
    ParticleSystem* sparks = Make();
    ApplyParticlePreset(*sparks, ParticlePreset::Sparks);
    EXPECT_EQ(sparks->blend, BlendMode::Additive) << "sparks glow";
    EXPECT_GT(sparks->gravityModifier, 0) << "and fall";
}

// Headless nothing is simulated; the first drawn frame makes up the time, so the system then
// looks as one that ran every frame does: as many particles, all young enough, the cycle as far.
TEST_F(ParticleTest, WhileNothingIsDrawnTheTimeIsCountedAndMadeUpWhenDrawingStarts) {
    struct Case {
        bool looping;
        float duration, lifetime, headless_seconds;
    };
    // In order: a loop that has been through whole cycles, a loop too young for any particle to
    // have died, a single cycle long finished, and a single cycle still emitting.
    for (Case c : {Case{true, 5, 2, 12}, Case{true, 5, 4, 1.5f}, Case{false, 3, 1, 10},
                   Case{false, 6, 2, 5}}) {
        SCOPED_TRACE(testing::Message() << c.looping << " " << c.headless_seconds);
        ParticleSystem* ticked = Make();
        // Its object is never activated, so it has to be started with Play() and is moved on only
        // by the Simulate() calls below.
        ParticleSystem* stepped = Make();  // left asleep, stepped by hand every frame
        for (ParticleSystem* s : {ticked, stepped}) {
            s->emissionRate = 10;
            s->looping = c.looping;
            s->duration = c.duration;
            s->startLifetime = c.lifetime;
            s->bursts = {{0.5f, 4}};
        }
        ticked->gameObject().SetActive(true);
        stepped->Play();
        const auto frames = static_cast<int>(c.headless_seconds / kStep);
        for (int i = 0; i < frames; ++i) {
            runtime.Frame(kStep);
            stepped->Simulate(kStep);
        }
        EXPECT_EQ(ticked->particleCount(), 0) << "nothing simulated headless";
        // Marks the current frame as drawn, so the next runtime frame has to make up all the time
        // counted so far.
        RenderStats::last().drawnFrame = Time::frameCount();
        runtime.Frame(kStep);
        stepped->Simulate(kStep);
        // One particle of slack allows for a birth or death that falls a step earlier or later
        // when the time is made up.
        EXPECT_NEAR(ticked->particleCount(), stepped->particleCount(), 1);
        EXPECT_EQ(ticked->isPlaying(), stepped->isPlaying());
        for (const Particle& p : ticked->particles())
            EXPECT_LT(p.age, c.lifetime);
        // From then on both go step for step.
        for (int i = 0; i < 64; ++i) {
            // Renewed before every frame, because the frame count moves on.
            RenderStats::last().drawnFrame = Time::frameCount();
            runtime.Frame(kStep);
            stepped->Simulate(kStep);
        }
        EXPECT_NEAR(ticked->particleCount(), stepped->particleCount(), 1);
        // Back to headless, and both systems gone, before the next case expects to see nothing
        // simulated.
        RenderStats::last().drawnFrame = -1;
        DestroyImmediate(&ticked->gameObject());
        DestroyImmediate(&stepped->gameObject());
    }
}
