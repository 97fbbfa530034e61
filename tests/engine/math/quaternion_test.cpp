/*
 * Tests Quaternion against sources that do not depend on it: axis turns traced by hand, rotation
 * matrices written out below, and identities such as a rotation times its inverse. Euler angles
 * are in degrees with x as pitch, y as yaw and z as roll; roll is applied first, then pitch, then
 * yaw. A quaternion and its negation are the same rotation, so most comparisons go through
 * SameRotation or rotate vectors, and exact equality is kept for results that must be a particular
 * value. The read-back tests run over grids of angles, because several Euler triples can describe
 * one rotation and the awkward ones sit near vertical pitch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "math_expect.h"

using engine::Quaternion;
using engine::Vector3;
using math_test::Near;
using math_test::SameRotation;

namespace {

// Rotation matrices written out by hand for the left-handed frame: yaw turns +z to +x, pitch
// turns +z to -y, roll turns +x to +y.
struct Mat3 {
    // Indexed as a[row][column], so the initialisers below read like matrices on paper and each
    // column is the image of one axis.
    float a[3][3];
    Vector3 operator*(const Vector3& v) const {
        return {a[0][0] * v.x + a[0][1] * v.y + a[0][2] * v.z,
                a[1][0] * v.x + a[1][1] * v.y + a[1][2] * v.z,
                a[2][0] * v.x + a[2][1] * v.y + a[2][2] * v.z};
    }
};

float Rad(float degrees) {
    return degrees * 3.14159265358979f / 180.0f;
}

// The third column is where forward goes: (0, -s, c), which at 90 degrees is (0, -1, 0), nose
// down.
Mat3 Pitch(float deg) {
    float c = std::cos(Rad(deg)), s = std::sin(Rad(deg));
    return {{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
}
// At 90 degrees the third column (s, 0, c) is (1, 0, 0), so forward turns to the right.
Mat3 Yaw(float deg) {
    float c = std::cos(Rad(deg)), s = std::sin(Rad(deg));
    return {{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}};
}
// At 90 degrees the first column (c, s, 0) is (0, 1, 0), so right turns to up.
Mat3 Roll(float deg) {
    float c = std::cos(Rad(deg)), s = std::sin(Rad(deg));
    return {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
}

struct TurnCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

}  // namespace

TEST(QuaternionEulerTest, SingleAxisTurnsFollowTheLeftHandedConventions) {
    const Vector3 f = Vector3::forward, r = Vector3::right, u = Vector3::up;
    const std::vector<TurnCase> cases = {
        {{0, 90, 0}, f, r},  // yaw right
        {{0, 90, 0}, r, Vector3::back},
        {{0, -90, 0}, f, Vector3::left},
        {{0, 180, 0}, f, Vector3::back},
        {{90, 0, 0}, f, Vector3::down},  // nose down
        {{90, 0, 0}, u, f},
        {{-90, 0, 0}, f, u},
        {{0, 0, 90}, r, u},  // roll
        {{0, 0, 90}, u, Vector3::left},
        {{0, 0, 0}, f, f},
        // All three, traced by hand: roll sends right to up, pitch up to forward, yaw
        // forward back to right.
        {{90, 90, 90}, r, r},
        {{90, 90, 90}, f, Vector3::down},
        {{90, 90, 90}, u, f},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected))
            << "Euler" << c.euler << " * " << c.input;
    }
}

TEST(QuaternionEulerTest, CombinedOrderMatchesTheHandProductYawPitchRoll) {
    // The angles go beyond a quarter turn on each axis, pitch 120 included, so that sign errors
    // which cancel for small angles show up.
    const Vector3 triples[] = {{30, 45, 60}, {-20, 135, 10}, {75, -30, 200}, {120, 300, -45}};
    // The three axes settle the whole rotation between them; the last probe mixes all components
    // at once.
    const Vector3 probes[] = {Vector3::right, Vector3::up, Vector3::forward, {0.3f, -1.2f, 2.0f}};
    for (const Vector3& e : triples) {
        Quaternion q = Quaternion::Euler(e.x, e.y, e.z);
        for (const Vector3& v : probes) {
            // The parentheses matter for reading the order: roll acts on the vector first and yaw
            // last, in world axes. Swapping any two factors gives a different convention.
            Vector3 expected = Yaw(e.y) * (Pitch(e.x) * (Roll(e.z) * v));
            EXPECT_TRUE(Near(q * v, expected, 2e-5f)) << "Euler" << e << " * " << v;
        }
    }
}

TEST(QuaternionTest, ProductAppliesTheRightOperandFirst) {
    Quaternion yaw = Quaternion::Euler(0, 90, 0), pitch = Quaternion::Euler(90, 0, 0);
    // Pitch sends forward to down, which yaw leaves alone; yaw sends forward to right, which
    // pitch leaves alone.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::forward, Vector3::down));
    EXPECT_TRUE(Near((pitch * yaw) * Vector3::forward, Vector3::right));
    EXPECT_TRUE(SameRotation(Quaternion::identity * yaw, yaw));
}

TEST(QuaternionTest, AngleAxisMatchesEulerAndIgnoresAxisLength) {
    // The second axis has length 5; if it were used without normalising, the vector part would be
    // five times too large and the turn would no longer be 90 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, Vector3::up), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, {0, 5, 0}), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(
        SameRotation(Quaternion::AngleAxis(-30, Vector3::right), Quaternion::Euler(-30, 0, 0)));
    // About the diagonal a third of a turn cycles the axes: x -> y -> z -> x.
    Quaternion cycle = Quaternion::AngleAxis(120, {1, 1, 1});
    EXPECT_TRUE(Near(cycle * Vector3::right, Vector3::up));
    EXPECT_TRUE(Near(cycle * Vector3::up, Vector3::forward));
    // A zero axis has no direction to normalise, so the answer is no rotation instead of NaN.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero), Quaternion::identity);
}

TEST(QuaternionTest, InverseUndoesTheRotationEvenWhenNotUnit) {
    Quaternion q = Quaternion::Euler(30, 45, 60);
    Vector3 v{1, -2, 3};
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    // The squared length is now 4. Conjugating alone would give a product with w = 4, so the
    // inverse also has to divide by the squared length.
    Quaternion doubled{q.x * 2, q.y * 2, q.z * 2, q.w * 2};
    EXPECT_TRUE(SameRotation(doubled * Quaternion::Inverse(doubled), Quaternion::identity));
    // SameRotation normalises both sides and cannot see a leftover scale, so w is compared
    // directly.
    Quaternion product = doubled * Quaternion::Inverse(doubled);
    EXPECT_NEAR(product.w, 1.0f, 1e-6f) << "q q^-1 is the identity, not a scaled one";
}

TEST(QuaternionTest, NormalizeScalesToUnitAndMapsZeroToIdentity) {
    // The length is 5, from 3 and 4, which gives 0.6 and 0.8.
    Quaternion n = Quaternion::Normalize({0, 0, 3, 4});
    EXPECT_FLOAT_EQ(n.z, 0.6f);
    EXPECT_FLOAT_EQ(n.w, 0.8f);
    EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity);
    EXPECT_EQ(Quaternion{}, Quaternion::identity) << "a default rotation turns nothing";
}

struct ReadBackCase {
    Vector3 input;
    Vector3 expected;
};

TEST(QuaternionEulerTest, EulerAnglesReadBackInZeroTo360) {
    // Inputs outside the range come back as the equivalent angle within it: -10 reads as 350 and
    // 450 as 90. At a pitch of 89.9 yaw and roll must still be told apart, unlike at exactly 90.
    const std::vector<ReadBackCase> cases = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 450, 0}, {0, 90, 0}},
        {{0, -720, 0}, {0, 0, 0}},
        {{-90, 0, 0}, {270, 0, 0}},
        {{45, 180, 0}, {45, 180, 0}},
        // Pitch past vertical folds over: Rx(100) = Ry(180) Rx(80) Rz(180).
        {{100, 0, 0}, {80, 180, 180}},
        // Straight down or up the yaw takes the whole turn left by roll: y - z at +90,
        // y + z at -90.
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 20}, {90, 10, 0}},
        {{-90, 30, 20}, {270, 50, 0}},
        {{89.9f, 30, 20}, {89.9f, 30, 20}},
    };
    for (const auto& c : cases) {
        Vector3 e = Quaternion::Euler(c.input).EulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f) << "Euler" << c.input;
            EXPECT_LT(e[i], 360.0f) << "Euler" << c.input;
            // AngleGap treats 359.999 and 0 as 0.001 apart, so rounding across the wrap does not
            // fail the test. It also ignores whole turns, which is why the range is tested
            // separately above.
            EXPECT_LT(math_test::AngleGap(e[i], c.expected[i]), 0.01f)
                << "Euler" << c.input << " read back as " << e << ", axis " << i;
        }
    }
}

TEST(QuaternionEulerTest, EulerAnglesRebuildTheSameRotationEverywhere) {
    // A grid that crosses every quadrant, negative inputs, and pitches up to a hair's breadth
    // from vertical, where yaw and roll become one freedom.
    const float pitches[] = {-179, -90, -89.999f, -89.99f, -45, 0, 30, 89.99f, 89.999f, 90, 135};
    const float turns[] = {-350, -90, -1, 0, 17, 90, 180, 269};
    // The loops build 11 * 8 * 8 = 704 rotations, and ASSERT ends the test at the first one that
    // fails.
    for (float x : pitches) {
        for (float y : turns) {
            for (float z : turns) {
                Quaternion q = Quaternion::Euler(x, y, z);
                Vector3 e = q.EulerAngles();
                for (int i = 0; i < 3; ++i) {
                    // NaN fails both comparisons, so this also catches an arcsine or a division
                    // that went out of its domain.
                    ASSERT_TRUE(e[i] >= 0.0f && e[i] < 360.0f) << e;
                }
                // Compares the rotations, not the angles: a pitch of 135 legitimately reads back
                // as 45 with yaw and roll each turned by 180.
                ASSERT_TRUE(SameRotation(Quaternion::Euler(e), q, 2e-5f))
                    << "Euler(" << x << ", " << y << ", " << z << ") read back as " << e;
            }
        }
    }
}

TEST(QuaternionTest, LookRotationPointsForwardWithUpNearestWorldUp) {
    const Vector3 directions[] = {Vector3::forward, Vector3::right, Vector3::back,  Vector3::left,
                                  {1, 1, 1},        {0, -1, 1},     {-3, 0.5f, -4}, {0.2f, -5, 0}};
    for (const Vector3& d : directions) {
        Quaternion q = Quaternion::LookRotation(d);
        Vector3 f = d.Normalized();
        EXPECT_TRUE(Near(q * Vector3::forward, f)) << "looking along " << d;
        // The up axis nearest world up is world up with its part along forward taken away.
        Vector3 up{-f.x * f.y, 1 - f.y * f.y, -f.z * f.y};
        // The division needs a direction that is not vertical. The steepest one above, (0.2, -5,
        // 0), still leaves a length of about 0.04.
        up = up / std::sqrt(up.x * up.x + up.y * up.y + up.z * up.z);
        EXPECT_TRUE(Near(q * Vector3::up, up)) << "looking along " << d;
        EXPECT_NEAR((q * Vector3::right).y, 0.0f, 1e-6f) << "the right axis stays level";
    }
}

TEST(QuaternionTest, LookRotationHonoursAnotherUpAndSurvivesDegenerateInput) {
    // With up given as right, the camera still looks forward but is rolled a quarter turn.
    Quaternion rolled = Quaternion::LookRotation(Vector3::forward, Vector3::right);
    EXPECT_TRUE(Near(rolled * Vector3::up, Vector3::right));
    EXPECT_TRUE(Near(rolled * Vector3::forward, Vector3::forward));

    // Looking along the up axis leaves no sideways direction to build from, since their cross
    // product is zero. Any roll is accepted here; the result only has to be finite, of unit length
    // and pointing the right way.
    for (const Vector3& vertical : {Vector3::up, Vector3::down, Vector3{0, 7, 0}}) {
        Quaternion q = Quaternion::LookRotation(vertical);
        EXPECT_FALSE(std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z) || std::isnan(q.w));
        EXPECT_TRUE(Near(q * Vector3::forward, vertical.Normalized())) << vertical;
        EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
    }
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
}

TEST(QuaternionTest, FromToRotationCarriesOneDirectionOntoAnother) {
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::forward, Vector3::right),
                             Quaternion::Euler(0, 90, 0)));
    // The first pair has lengths 2 and 3, so the inputs must not be assumed to be unit vectors.
    // For the opposite pairs the cross product is zero and any perpendicular axis would do, so the
    // test looks only at where the direction ends up.
    const Vector3 pairs[][2] = {{{0, 0, 2}, {3, 0, 0}},
                                {Vector3::up, Vector3::down},
                                {Vector3::forward, Vector3::back},
                                {Vector3::right, Vector3::left},
                                {{1, 2, 3}, {-2, 0.5f, 1}}};
    for (const auto& p : pairs) {
        Quaternion q = Quaternion::FromToRotation(p[0], p[1]);
        EXPECT_TRUE(Near(q * p[0].Normalized(), p[1].Normalized())) << p[0] << " -> " << p[1];
    }
    EXPECT_TRUE(
        SameRotation(Quaternion::FromToRotation({1, 2, 3}, {2, 4, 6}), Quaternion::identity));
}

TEST(QuaternionTest, AngleBetweenRotationsIsTheShortTurnInDegrees) {
    struct Case {
        Quaternion a, b;
        float degrees;
    };
    Quaternion yaw90 = Quaternion::Euler(0, 90, 0);
    // From 10 to 350 the short way is 20, and a 270 degree turn counts as 90. The 0.01 degree case
    // is hard for an arccosine: the cosine of the half angle differs from 1 by about 4e-9, less
    // than a float can hold near 1, so the angle would be lost.
    const std::vector<Case> cases = {
        {Quaternion::identity, yaw90, 90},
        {Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 20},
        {Quaternion::identity, Quaternion::AngleAxis(270, Vector3::up), 90},
        {Quaternion::identity, Quaternion::Euler(180, 0, 0), 180},
        {yaw90, {-yaw90.x, -yaw90.y, -yaw90.z, -yaw90.w}, 0},
        {Quaternion::Euler(30, 0, 0), Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 45),
         45},
        {Quaternion::identity, Quaternion::AngleAxis(0.01f, {1, 1, 0}), 0.01f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Quaternion::Angle(c.a, c.b), c.degrees, 1e-3f) << c.a << " to " << c.b;
    }
}

TEST(QuaternionTest, SlerpAndLerpClampTButUnclampedFormsExtrapolate) {
    Quaternion a = Quaternion::identity, b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -1), a));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2), b));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    // Slerp turns at constant speed, so a third of the way through 90 degrees is 30.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1.0f / 3), Quaternion::Euler(0, 30, 0)));
    // Twice the arc of 90 degrees goes on to 180 instead of stopping at b.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::Euler(0, 180, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, -1), a));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 5), b));
    // Normalised lerp follows the same arc, only at a different pace.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
}

TEST(QuaternionTest, InterpolationTakesTheShortWayRound) {
    Quaternion a = Quaternion::Euler(0, 350, 0), b = Quaternion::Euler(0, 10, 0);
    // The short arc is 20 degrees and passes through 0; going the long way the midpoint would be
    // at 180.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::identity));
    // The same rotation with the opposite sign. The dot product with a is negative for either b or
    // its negation, so one of the two slerps has to flip a sign to stay on the short arc.
    Quaternion negated{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negated, 0.5f), Quaternion::identity));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negated, 0.5f), Quaternion::identity));
    // Infinite t (a standstill divides by zero speed) clamps to the end.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, std::numeric_limits<float>::infinity()), b));
}

TEST(QuaternionTest, RotateTowardsStepsByAtMostTheGivenDegrees) {
    Quaternion from = Quaternion::identity, to = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30), Quaternion::Euler(0, 30, 0)));
    // The step of 200 exceeds the 90 degrees left, so the target itself is returned, without
    // overshoot or interpolation error.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 200), to);
    // With no angle left to cover, the result must still be the target.
    EXPECT_EQ(Quaternion::RotateTowards(to, to, 5), to);
}

TEST(QuaternionTest, ApproxEqualsComparesRotationsNotComponents) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_TRUE(q.ApproxEquals({-q.x, -q.y, -q.z, -q.w}));
    EXPECT_TRUE(Quaternion::ApproxEquals(q, q));
    // A turn of 0.01 degrees is more than the default tolerance accepts and less than 0.02 does.
    Quaternion nudged = q * Quaternion::Euler(0, 0.01f, 0);
    EXPECT_FALSE(q.ApproxEquals(nudged));
    EXPECT_TRUE(q.ApproxEquals(nudged, 0.02f));
}

TEST(QuaternionEulerTest, PitchYawAndRollAgreeWithTheFullReadBack) {
    // Pitches away from vertical (where the roll has a meaning), every quadrant of yaw and roll,
    // and unnormalised inputs.
    const float pitches[] = {-179, -89.9f, -45, -3, 0, 0.5f, 30, 89.9f, 135};
    const float turns[] = {-350, -90, -1, 0, 0.25f, 17, 90, 179.9f, 180, 269};
    for (float x : pitches) {
        for (float y : turns) {
            for (float z : turns) {
                for (float scale : {1.0f, 3.5f}) {
                    Quaternion u = Quaternion::Euler(x, y, z);
                    // Scaling by 3.5 multiplies the squared length by 12.25 without changing the
                    // rotation, so the partial readers must cancel the scale just as the full one
                    // does.
                    Quaternion q{u.x * scale, u.y * scale, u.z * scale, u.w * scale};
                    Vector3 e = q.EulerAngles();
                    engine::Vector2 heading = q.PitchYaw();
                    // Exact equality, so PitchYaw has to produce the same bits as EulerAngles; a
                    // change to the arithmetic of one must be carried over to the other.
                    ASSERT_EQ(heading.x, e.x) << x << " " << y << " " << z;
                    ASSERT_EQ(heading.y, e.y) << x << " " << y << " " << z;
                    float roll = q.Roll();
                    ASSERT_TRUE(roll >= 0.0f && roll < 360.0f) << roll;
                    // Roll is allowed to differ by rounding. DeltaAngle keeps a reading just under
                    // 360 close to one just above 0.
                    ASSERT_NEAR(engine::Mathf::DeltaAngle(roll, e.z), 0, 2e-3f)
                        << "Euler(" << x << ", " << y << ", " << z << "): " << roll << " vs "
                        << e.z;
                }
            }
        }
    }
    // Straight up or down, and no rotation at all, the roll reads 0 as the full read-back says.
    EXPECT_EQ(Quaternion::Euler(90, 40, 25).Roll(), 0);
    // At this pitch the yaw takes over the roll, 40 - 25 = 15, which leaves 0 for z.
    EXPECT_EQ(Quaternion::Euler(90, 40, 25).EulerAngles().z, 0);
    // A zero quaternion has no length to divide by, so it reads as no rotation.
    EXPECT_EQ((Quaternion{0, 0, 0, 0}).Roll(), 0);
    EXPECT_EQ((Quaternion{0, 0, 0, 0}).PitchYaw(), engine::Vector2::zero);
}
