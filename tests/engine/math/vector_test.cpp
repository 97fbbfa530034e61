/*
 * Checks the Vector2 and Vector3 operations against values worked out by hand. Basic arithmetic is
 * proved at compile time with static_assert, so a mistake there stops the build; the rest runs as
 * GoogleTest cases. Exact == is used where the result is representable or must be returned
 * untouched, and Near or the float macros where rounding is expected. Zero-length input recurs
 * through the cases, because it is where a division by length would go wrong.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "math_expect.h"

using engine::Vector2;
using engine::Vector3;
using math_test::Near;

// Arithmetic is usable in constant expressions.
static_assert(Vector3{1, 2, 3} + Vector3{1, 1, 1} * 2 == Vector3{3, 4, 5});
static_assert(2 * Vector2{1, -2} - Vector2::one == Vector2{1, -5});
static_assert(-Vector3::forward == Vector3::back);
// 1*4 + 2*(-5) + 3*6 = 4 - 10 + 18 = 12.
static_assert(Vector3::Dot({1, 2, 3}, {4, -5, 6}) == 12);

TEST(Vector3Test, CrossFollowsTheLeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
    // Swapping the operands of the first case flips the sign, and the parallel vectors below have
    // no perpendicular and give zero.
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::right), Vector3::back);
    EXPECT_EQ(Vector3::Cross({2, 0, 0}, {4, 0, 0}), Vector3::zero);
}

TEST(Vector3Test, LengthsAndNormalisation) {
    Vector3 v{2, 3, 6};  // a 2-3-6-7 right triangle
    EXPECT_FLOAT_EQ(v.SqrMagnitude(), 49);
    EXPECT_FLOAT_EQ(v.Magnitude(), 7);
    // Near rather than ==, since sevenths have no exact float value.
    EXPECT_TRUE(Near(v.Normalized(), {2.0f / 7, 3.0f / 7, 6.0f / 7}));
    EXPECT_EQ((Vector3{1e-7f, 0, 0}.Normalized()), Vector3::zero)
        << "too short to have a direction";
    // The difference is (2, 3, 6), the same triangle again.
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {3, 4, 7}), 7);
    EXPECT_FLOAT_EQ((Vector2{3, 4}.Magnitude()), 5);
    EXPECT_EQ(Vector2::zero.Normalized(), Vector2::zero);
}

TEST(Vector3Test, AngleIsUnsignedDegreesAndZeroForZeroVectors) {
    struct Case {
        Vector3 a, b;
        float degrees;
    };
    // The lengths differ on purpose, since they must not affect the angle. The last pair is 0.001
    // rad apart: its cosine is so close to 1 that a float arccosine would be off by about 0.001
    // degrees, more than the 1e-4 tolerance.
    const std::vector<Case> cases = {
        {Vector3::right, Vector3::forward, 90}, {{1, 0, 0}, {1, 1, 0}, 45},
        {{3, 0, 0}, {-2, 0, 0}, 180},           {{0, 0, 5}, {0, 0, 1}, 0},
        {Vector3::zero, Vector3::up, 0},        {{1, 0, 0}, {1, 0.001f, 0}, 0.0572958f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.a, c.b), c.degrees, 1e-4f) << c.a << ", " << c.b;
    }
}

TEST(Vector3Test, ProjectionsSplitAVectorAlongAndAcrossANormal) {
    Vector3 v{3, 4, 5};
    EXPECT_TRUE(Near(Vector3::Project(v, {0, 2, 0}), {0, 4, 0}));
    // The normal need not be unit length: dot 7 over squared length 2 gives 3.5 times (1, 1, 0).
    EXPECT_TRUE(Near(Vector3::Project(v, {1, 1, 0}), {3.5f, 3.5f, 0}));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero), Vector3::zero);
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3::up), {3, 0, 5}));
    // A zero normal defines no plane, so nothing is removed from v.
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3::zero), v));
}

TEST(Vector3Test, ComponentWiseHelpersAndIndexing) {
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {4, 5, -6}), (Vector3{4, 10, -18}));
    EXPECT_EQ(Vector3::Min({1, 5, -3}, {2, 4, -4}), (Vector3{1, 4, -4}));
    EXPECT_EQ(Vector3::Max({1, 5, -3}, {2, 4, -4}), (Vector3{2, 5, -3}));
    Vector3 v{7, 8, 9};
    v[1] = -1;
    EXPECT_EQ(v[0], 7);
    EXPECT_EQ(v.y, -1);
    EXPECT_EQ(v[2], 9);
    // (7, -1, 9) becomes (8, 0, 10), then (16, 0, 20).
    v += {1, 1, 1};
    v *= 2;
    EXPECT_EQ(v, (Vector3{16, 0, 20}));
    EXPECT_EQ(v / 4, (Vector3{4, 0, 5}));
}

TEST(Vector3Test, ClampMagnitudeShortensOnlyLongVectors) {
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({3, 4, 0}, 2.5f), {1.5f, 2, 0}));
    // Exactly at the limit the vector comes back bit for bit, with no rescaling error.
    EXPECT_EQ(Vector3::ClampMagnitude({3, 4, 0}, 5), (Vector3{3, 4, 0}));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3::zero, 1), Vector3::zero);
}

TEST(VectorTest, LerpClampsTAndLerpUnclampedExtrapolates) {
    Vector3 a{0, 0, 0}, b{10, -20, 30};
    EXPECT_EQ(Vector3::Lerp(a, b, -1), a);
    EXPECT_EQ(Vector3::Lerp(a, b, 2), b);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), (Vector3{5, -10, 15}));
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2), (Vector3{20, -40, 60}));
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, -0.5f), (Vector3{-5, 10, -15}));
    EXPECT_EQ(Vector2::Lerp({0, 0}, {4, 8}, 3), (Vector2{4, 8}));
    EXPECT_EQ(Vector2::Lerp({0, 0}, {4, 8}, -3), Vector2::zero);
    EXPECT_EQ(Vector2::LerpUnclamped({0, 0}, {4, 8}, 1.5f), (Vector2{6, 12}));
}

TEST(VectorTest, MoveTowardsStepsWithoutOvershooting) {
    // The distance is 5, so a step of 2 covers 2/5 of (3, 0, 4).
    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {3, 0, 4}, 2), {1.2f, 0, 1.6f}));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {3, 0, 4}, 5), (Vector3{3, 0, 4}));
    // Already there with a zero step: the distance is 0 and must not be divided by.
    EXPECT_EQ(Vector3::MoveTowards({1, 1, 1}, {1, 1, 1}, 0), (Vector3{1, 1, 1}));
    Vector2 step = Vector2::MoveTowards({0, 0}, {0, 10}, 4);
    EXPECT_FLOAT_EQ(step.y, 4);
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 10}, 11), (Vector2{0, 10}));
}

TEST(VectorTest, ApproxEqualsToleratesRoundingButNotRealDifferences) {
    Vector3 a{1, 2, 3};
    // Together these cases place the default tolerance between roughly 1e-6 and 1e-3.
    EXPECT_TRUE(a.ApproxEquals({1 + 1e-6f, 2, 3 - 1e-6f}));
    EXPECT_FALSE(a.ApproxEquals({1.001f, 2, 3}));
    EXPECT_TRUE(a.ApproxEquals({1.001f, 2, 3}, 0.01f));
    EXPECT_TRUE(Vector3::ApproxEquals(a, a));
    EXPECT_FALSE(a == (Vector3{1 + 1e-6f, 2, 3})) << "== is exact";
    EXPECT_TRUE(Vector2::ApproxEquals({0.5f, 0.5f}, {0.5f, 0.5f + 1e-6f}));
    EXPECT_FALSE((Vector2{0, 0}.ApproxEquals({0, 1e-3f})));
}

TEST(Vector3Test, SmoothDampConvergesAlongTheLineToTheTarget) {
    Vector3 position{0, 0, 0}, velocity{0, 0, 0};
    const Vector3 target{3, 0, 4};
    for (int step = 0; step < 500; ++step) {
        // velocity is carried from call to call and updated by each one; 1e6 is a speed limit too
        // high to matter.
        position = Vector3::SmoothDamp(position, target, velocity, 0.5f, 1e6f, 0.02f);
        // Straight towards the target from rest: always a multiple of (3, 0, 4), never past it.
        ASSERT_NEAR(position.x * 4, position.z * 3, 1e-4f);
        ASSERT_LE(position.Magnitude(), 5.0f + 1e-5f);
    }
    EXPECT_TRUE(Near(position, target, 1e-3f));

    // Limited to 1 unit/s it covers at most about a unit in the first second.
    position = Vector3::zero, velocity = Vector3::zero;
    // 50 steps of 0.02 s make one second. Velocity was cleared along with the position, or the
    // first run's leftover would carry into this one.
    for (int step = 0; step < 50; ++step) {
        position = Vector3::SmoothDamp(position, {100, 0, 0}, velocity, 0.5f, 1, 0.02f);
    }
    EXPECT_GT(position.x, 0.2f);
    EXPECT_LE(position.x, 1.0f);
}
