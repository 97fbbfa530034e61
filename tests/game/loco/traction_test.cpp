#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/vector3.h"
#include "tests/game/loco/driving_fixture.h"

namespace railmoor {
namespace {

using loco_fixtures::DrivingTest;

class TractionTest : public DrivingTest {
  protected:
    // 5 km of level track: long enough never to matter.
    TractionTest() { path = loco_fixtures::Straight(std::vector<float>(100, 50)); }
};

TEST_F(TractionTest, StartsBrakedWithTheTopSpeedOfItsSettings) {
    VortTrainEngine& loco = Spawn(0, 0);
    EXPECT_EQ(VortTrainEngine::instance, &loco);
    EXPECT_FLOAT_EQ(loco.maxSpeed, 25);  // 10000 / 1000 / 0.4
    EXPECT_EQ(loco.sliderThrottle->value(), 0);
    EXPECT_EQ(loco.sliderBrake->value(), 1);
    EXPECT_FALSE(hud->activeSelf());
    ASSERT_NE(loco.boxCollider, nullptr);
    EXPECT_EQ(loco.boxCollider->name(), "Colliders");
    Step(50);
    EXPECT_EQ(loco.speed, 0);
}

TEST_F(TractionTest, FullThrottleOnLevelTrackSettlesAtTopSpeed) {
    VortTrainEngine& loco = Spawn(0, 0);
    Controls(1, 0);
    Step(150 * 50);  // power and traction follow at 0.1 per second: 150 s is many times that
    EXPECT_NEAR(loco.speed, 25, 0.01);
    EXPECT_NEAR(loco.acceleration, 0, 1e-3);
    EXPECT_NEAR(loco.potency, 10000, 1);
    EXPECT_FLOAT_EQ(loco.friction, 0.4f);
}

TEST_F(TractionTest, FullBrakeDecaysSpeedExponentiallyAndNeverReverses) {
    VortTrainEngine& loco = Spawn(0, 0);
    loco.speed = 20;
    loco.potency = 10000;
    loco.engineForce = 10000;
    Controls(1, 1);  // the throttle is wide open, yet traction is cut
    Step();
    EXPECT_EQ(loco.brakeForce, 0);
    EXPECT_EQ(loco.cP, 0);
    EXPECT_EQ(loco.engineForce, 0);
    EXPECT_FLOAT_EQ(loco.friction, 0.8f);
    Step(99);
    // Two seconds: the step's own decay (1 - 0.8 dt)^n, close to e^(-0.8 t).
    EXPECT_NEAR(loco.speed, 20 * std::pow(1 - 0.8 * 0.02, 100), 1e-3);
    EXPECT_NEAR(loco.speed / 20, std::exp(-0.8 * 2.0), 0.01);
    float previous = loco.speed;
    for (int n = 0; n < 3000; ++n) {
        Step();
        ASSERT_GE(loco.speed, 0);
        ASSERT_LE(loco.speed, previous);
        previous = loco.speed;
    }
}

TEST_F(TractionTest, FullBrakeHoldsAStandingConvoyOnASlope) {
    for (TrainPathItem& item : path)
        item.inclination = 0.05f;
    VortTrainEngine& loco = Spawn(3, 10);
    Step(100);
    EXPECT_EQ(loco.speed, 0);
    Controls(0, 0);
    Step();
    // Released, the slope pulls downhill: towards higher indices.
    EXPECT_FLOAT_EQ(loco.cP, 1000 * 10 * 0.05f);
    EXPECT_GT(loco.speed, 0);
}

TEST_F(TractionTest, ReleasedBrakeNeverClampsTheEngineForce) {
    VortTrainEngine& loco = Spawn(0, 0);
    Controls(1, 0);
    Step(150 * 50);
    Controls(0, 0);
    // Power drops at once while traction lags above it, unclamped.
    const float t = 0.1f * 0.02f;
    float lastForce = loco.engineForce;
    float lastPotency = loco.potency;
    Step();
    float potency = lastPotency + (0 - lastPotency) * t;
    EXPECT_FLOAT_EQ(loco.potency, potency);
    EXPECT_FLOAT_EQ(loco.engineForce, lastForce + (potency - lastForce) * t);
    EXPECT_GT(loco.engineForce, loco.potency);
    // The smallest brake caps it at once to the power.
    Controls(0, 0.01f);
    Step();
    EXPECT_FLOAT_EQ(loco.maxEngForce, loco.potency * (1 - 0.01f * 0.01f));
    EXPECT_FLOAT_EQ(loco.engineForce, loco.maxEngForce);
}

TEST_F(TractionTest, FacingBackwardsDrivesTowardsLowerIndicesTurnedRound) {
    VortTrainEngine& loco = Spawn(60, 0, -1);
    TrainJoint& wagon = Couple(61, 5);
    Controls(1, 0);
    Step(500);
    EXPECT_LT(loco.speed, -1);
    EXPECT_LT(loco.waypointIndex(), 60);
    EXPECT_TRUE(loco.transform().forward().ApproxEquals({0, 0, -1}, 1e-4f));
    EXPECT_TRUE(wagon.transform().forward().ApproxEquals({0, 0, -1}, 1e-4f));
    // speed x direction > 0: the wagon weighs less with speed, as running forward does.
    float k = 1 + std::sqrt(std::fabs(loco.speed));
    EXPECT_FLOAT_EQ(loco.CalculateConvoyMass(0.4f), 1000 + 1000 * 0.4f / k);
}

TEST_F(TractionTest, AHeavierConvoyBuildsTractionMoreSlowly) {
    VortTrainEngine& loco = Spawn(50, 0);
    Controls(1, 0);
    Step(100);
    float alone = loco.engineForce;

    VortTrainEngine& pulling = Spawn(20, 0);
    for (int n = 0; n < 5; ++n)
        Couple(19 - n, 0);
    Controls(1, 0);
    Step(100);
    EXPECT_LT(pulling.engineForce, alone);
    EXPECT_GT(pulling.engineForce, 0);
}

}  // namespace
}  // namespace railmoor
