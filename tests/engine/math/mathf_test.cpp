/*
 * Pins down the scalar helpers of engine::Mathf: tolerant comparison, clamping and interpolation,
 * angle wrapping, time folding, rounding and damped motion. Most tests feed literal inputs and
 * compare with results worked out by hand, exactly where the arithmetic leaves no rounding and
 * with EXPECT_FLOAT_EQ where it may. The damping tests differ in that they simulate motion: each
 * call takes the last position and updates a velocity that the caller must keep between steps.
 * Edge cases such as empty ranges, negative zero and a zero time step are part of the expected
 * behaviour.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <cfloat>
#include <vector>

#include "engine/math/mathf.h"

namespace Mathf = engine::Mathf;

TEST(MathfTest, ApproximatelyUsesRelativeToleranceWithAnAbsoluteFloor) {
    struct Case {
        float a, b;
        bool same;
    };
    // Away from zero the tolerance grows with the values: at 1e6 one millionth is 1, so a gap of
    // 0.5 passes and a gap of 2 fails.
    const std::vector<Case> cases = {
        {0, 0, true},
        {0, 9e-7f, true},  // under the floor of 8 float epsilons (9.54e-7)
        {0, 1e-6f, false},
        {-4e-7f, 4e-7f, true},
        {1e-30f, -1e-30f, true},
        {1, 1 + FLT_EPSILON, true},
        {1, 1.00001f, false},
        {100, 100.00005f, true},  // one millionth of 100 is 1e-4
        {100, 100.0002f, false},
        {1e6f, 1e6f + 0.5f, true},
        {1e6f, 1e6f + 2, false},
        {-1, 1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.same) << c.a << " vs " << c.b;
        // Swapping the arguments must not change the answer, so the tolerance cannot depend on one
        // side alone.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.same) << "symmetric: " << c.b << " vs " << c.a;
    }
}

TEST(MathfTest, ClampAndLerpKeepToTheRangeUnlessUnclamped) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp(2, 0, 3), 2);
    EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(0.25f), 0.25f);
    EXPECT_EQ(Mathf::Lerp(0, 10, -1), 0.0f);
    EXPECT_EQ(Mathf::Lerp(0, 10, 2), 10.0f);
    EXPECT_EQ(Mathf::Lerp(4, 8, 0.25f), 5.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, -0.5f), -5.0f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    // A descending range works too: (15 - 20) / (10 - 20) = 0.5.
    EXPECT_EQ(Mathf::InverseLerp(20, 10, 15), 0.5f);
    // (30 - 10) / (20 - 10) is 2 before the clamp to 1.
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 30), 1.0f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 0), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 7), 0.0f) << "an empty range gives 0, not NaN";
}

TEST(MathfTest, AngleHelpersWrapAndTakeTheShortWay) {
    struct Case {
        float current, target, delta;
    };
    // Exactly half a turn comes back as +180, never -180: 0 to 540 leaves 180 after a whole turn
    // is dropped. One degree beyond it flips the direction, so 0 to -181 becomes +179.
    const std::vector<Case> deltas = {
        {10, 350, -20}, {350, 10, 20}, {0, 180, 180},  {0, 540, 180},
        {1080, 90, 90}, {-30, 30, 60}, {0, -181, 179}, {45, 45, 0},
    };
    for (const auto& c : deltas) {
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta)
            << c.current << " -> " << c.target;
    }
    // The result is not wrapped, so it stays continuous with `a`.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    // t clamps to 1, so the whole short way of -20 is added to 10.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10, 350, 5), -10);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10, 350, -1), 10);
}

TEST(MathfTest, RepeatAndPingPongFoldTimeIntoARange) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(370, 360), 10);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-10, 360), 350);
    EXPECT_FLOAT_EQ(Mathf::Repeat(720, 360), 0);
    EXPECT_FLOAT_EQ(Mathf::Repeat(2.5f, 1), 0.5f);
    // A value already in range comes back as it is, to the bit, even just below the length;
    // -0 comes back as +0, as from a value out of range.
    const float just_below = std::nextafter(360.0f, 0.0f);
    EXPECT_EQ(Mathf::Repeat(just_below, 360), just_below);
    EXPECT_EQ(Mathf::Repeat(123.456f, 360), 123.456f);
    EXPECT_EQ(Mathf::Repeat(360, 360), 0.0f);
    EXPECT_FALSE(std::signbit(Mathf::Repeat(-0.0f, 360)));
    EXPECT_FALSE(std::signbit(Mathf::Repeat(-360.0f, 360)));
    // The fold repeats every 4, twice the length: 3 is on the way back, 4 - 3 = 1, and -1 first
    // wraps to 3, which gives 1 as well.
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.5f, 2), 1.5f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 2), 0);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::PingPong(-1, 2), 1);
}

TEST(MathfTest, MoveTowardsAndSmoothStep) {
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(10, 0, 3), 7.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 30), 10.0f) << "no overshoot";
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    // 3t^2 - 2t^3 at t = 1/4 is 3/16 - 2/64 = 5/32.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 10.0f * 5 / 32);
    EXPECT_EQ(Mathf::SmoothStep(2, 4, -1), 2.0f);
    EXPECT_EQ(Mathf::SmoothStep(2, 4, 3), 4.0f);
}

TEST(MathfTest, SignAndRounding) {
    // Both zeros count as positive, so the result is never 0.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
    EXPECT_EQ(Mathf::Sign(1e-30f), 1.0f);
    struct Case {
        float in, round, floor, ceil;
    };
    // Halves round to the even neighbour.
    const std::vector<Case> cases = {
        {2.5f, 2, 2, 3}, {3.5f, 4, 3, 4},     {-2.5f, -2, -3, -2},
        {2.4f, 2, 2, 3}, {-1.6f, -2, -2, -1}, {7, 7, 7, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.round) << c.in;
        EXPECT_EQ(Mathf::Floor(c.in), c.floor) << c.in;
        EXPECT_EQ(Mathf::Ceil(c.in), c.ceil) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.round)) << c.in;
    }
}

TEST(MathfTest, SmoothDampApproachesWithoutOvershootAndRespectsMaxSpeed) {
    float position = 0, velocity = 0;
    float previous = position;
    for (int step = 0; step < 500; ++step) {  // 10 s of 0.02 s steps, ten smoothing times
        // SmoothDamp reads velocity and writes it back, so the same variable has to go into each
        // step; resetting it would restart the motion from rest.
        position = Mathf::SmoothDamp(position, 10, velocity, 1, Mathf::Infinity, 0.02f);
        ASSERT_GE(position, previous) << "moves only towards the target";
        ASSERT_LE(position, 10.0f) << "never passes it";
        previous = position;
    }
    EXPECT_NEAR(position, 10.0f, 0.01f);

    // Both values are reset because the second run must start from rest. Its 100 steps of 0.02 s
    // last 2 s, which at a top speed of 2 allows a distance of 4 at most; the lower bound shows
    // that the cap does not stall the motion.
    position = 0, velocity = 0;
    for (int step = 0; step < 100; ++step) {
        position = Mathf::SmoothDamp(position, 100, velocity, 1, 2, 0.02f);
    }
    EXPECT_LE(position, 2.0f * 2) << "two seconds at no more than 2 units per second";
    EXPECT_GT(position, 1.0f);
}

TEST(MathfTest, SmoothDampSnapsToTargetWhenAStepWouldOvershoot) {
    // Rushing towards the target at 100 units/s, one 0.1 s step would carry far past it.
    float velocity = 100;
    EXPECT_EQ(Mathf::SmoothDamp(0, 1, velocity, 1, Mathf::Infinity, 0.1f), 1.0f);
    EXPECT_EQ(velocity, 0.0f);
    // A zero time step changes nothing.
    velocity = 3;
    EXPECT_EQ(Mathf::SmoothDamp(5, 1, velocity, 1, Mathf::Infinity, 0), 5.0f);
    EXPECT_EQ(velocity, 3.0f);
}
