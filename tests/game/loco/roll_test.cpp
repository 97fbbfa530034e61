/*
 * Checks how vehicles roll in curves: the angle limit, the impulse a curve gives at speed, and the
 * drop of the whole convoy once one vehicle is past the limit. Most tests spawn vehicles on a
 * circular path, set speed or roll by hand, step the simulation and read rotationForce,
 * centerRotation or the transform. WatchDrops writes to the fixture's current locomotive, so it
 * has to follow Spawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/game/loco/driving_fixture.h"

namespace railmoor {
namespace {

using engine::GameObject;
using engine::Quaternion;
using loco_fixtures::DrivingTest;

struct LimitCase {
    float roll;
    bool beyond;
};

TEST(RollLimitTest, ExactlyTheLimitHoldsOnEitherSide) {
    // Rolls are read as 0 to 360 degrees, so 344.99 is a lean of 15.01 to the other side. The
    // limit itself still holds: 15 and 345 are not beyond it.
    const LimitCase cases[] = {
        {0, false},      {15, false},  {15.01f, true},  {180, true},
        {344.99f, true}, {345, false}, {359.9f, false},
    };
    for (const LimitCase& c : cases)
        EXPECT_EQ(RollBeyondLimit(c.roll, 15), c.beyond) << c.roll;
}

class RollTest : public DrivingTest {
  protected:
    // The path must exist before Spawn; a test that needs other track replaces it first.
    RollTest() { path = loco_fixtures::Circle(kCount, 50); }

    // Records every drop and who caused it.
    void WatchDrops() {
        e->onDropConvoy = [this](VortTrainEngine&, GameObject& origin) {
            drops.push_back(&origin);
        };
    }

    static constexpr int kCount = 60;
    std::vector<GameObject*> drops;
};

TEST_F(RollTest, AtAStandstillTheRollReferenceSnapsUprightInOneStep) {
    VortTrainEngine& loco = Spawn(5, 0);
    loco.centerRotation = Quaternion::Euler(0, 0, 10);
    Step();
    ASSERT_EQ(loco.speed, 0);
    EXPECT_NEAR(loco.centerRotation.EulerAngles().z, 0, 1e-3f);

    // Running, the reference is only pulled part of the way back.
    VortTrainEngine& running = Spawn(30, 0);
    running.speed = 20;
    running.centerRotation = Quaternion::Euler(0, 0, 10);
    Step();
    EXPECT_GT(running.centerRotation.EulerAngles().z, 5);
}

TEST_F(RollTest, RunningBackwardsTriplesTheCurveImpulse) {
    VortTrainEngine& ahead = Spawn(5, 0, 1);
    ahead.speed = 10;
    Step();
    const float v = ahead.speed;
    // The impulse grows with the cube of the speed left after the step: at 10 it would be the
    // curve intensity times 0.02 x 1000 / 10 = 2.
    const float impulse = path[5].curveIntensity * 0.02f * v * v * v / 10;
    EXPECT_NEAR(ahead.rotationForce, impulse, 1e-4f * impulse);

    VortTrainEngine& back = Spawn(40, 0, -1);
    back.speed = -10;
    Step();
    // The speed is negative here and its cube keeps the sign, so the direction of the impulse is
    // checked along with its size.
    const float w = back.speed;
    EXPECT_NEAR(back.rotationForce, 3 * path[40].curveIntensity * 0.02f * w * w * w / 10,
                1e-3f * impulse);
}

TEST_F(RollTest, ACurveTakenFastTipsTheConvoyAndStopsEveryVehicle) {
    VortTrainEngine& loco = Spawn(10, 0);
    loco.maxPotency = 200000;  // enough to reach a speed no curve of 50 m holds
    TrainJoint& wagon = Couple(8, 0);
    WatchDrops();
    Controls(1, 0);
    // Stops at the first drop; the cap makes a convoy that stays upright fail the next assertion
    // instead of looping forever.
    for (int n = 0; n < 3000 && drops.empty(); ++n)
        Step();
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_TRUE(drops[0] == locomotive || drops[0] == &wagon.gameObject());
    EXPECT_FALSE(loco.IsEnabled());
    EXPECT_FALSE(wagon.IsEnabled());
    float z = drops[0]->transform().eulerAngles().z;
    EXPECT_TRUE(z > 15 && z < 345) << z;
    // Further steps must not report the same accident again.
    Step(10);
    EXPECT_EQ(drops.size(), 1u);
}

TEST_F(RollTest, TheSameCurveTakenSlowlyHolds) {
    VortTrainEngine& loco = Spawn(10, 0);
    // Top speed is power / mass / friction: 4000 / 1000 / 0.4 = 10.
    loco.maxPotency = 4000;  // 10 m/s at most
    Couple(8, 0);
    WatchDrops();
    Controls(1, 0);
    Step(60 * 50);
    EXPECT_GT(loco.speed, 8);
    EXPECT_TRUE(drops.empty());
    float roll = loco.transform().eulerAngles().z;
    EXPECT_TRUE(roll < 15 || roll > 345) << roll;
}

TEST_F(RollTest, AWagonPastTheLimitDropsTheConvoyWithItselfAsOrigin) {
    path = loco_fixtures::Straight(std::vector<float>(20, 10));
    VortTrainEngine& loco = Spawn(10, 0);
    TrainJoint& wagon = Couple(8, 0);
    WatchDrops();
    // The wagon is thrown over while the locomotive stands upright on straight track.
    wagon.centerRotation = Quaternion::Euler(0, 0, 40);
    wagon.transform().SetRotation(Quaternion::Euler(0, 0, 40));
    // The speed matters: at a standstill a roll reference snaps upright in one step, while in
    // motion it is only pulled part of the way back.
    loco.speed = 10;
    Step();
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0], &wagon.gameObject());
    EXPECT_FALSE(loco.IsEnabled());
}

TEST_F(RollTest, StationCheckRunsEveryStepBetweenTheRollImpulseAndTheSmoothing) {
    VortTrainEngine& loco = Spawn(10, 0);
    loco.speed = 25;
    std::vector<bool> firstRuns;
    std::vector<float> rollAtCheck;
    loco.stationCheck = [&](VortTrainEngine& engine) {
        firstRuns.push_back(engine.firstRun);
        // Still the orientation from the path: the roll smoothing comes after.
        EXPECT_TRUE(engine.transform().rotation().ApproxEquals(engine.targetRot));
        rollAtCheck.push_back(engine.rotationForce);
    };
    Controls(0, 0);
    Step(20);
    ASSERT_EQ(firstRuns.size(), 20u);
    EXPECT_TRUE(firstRuns[0]);
    EXPECT_FALSE(firstRuns[1]);
    EXPECT_FALSE(loco.firstRun);
    // Equal values show that the impulse was final before the check ran, and the differing
    // rotation below shows that smoothing followed it.
    EXPECT_EQ(rollAtCheck.back(), loco.rotationForce);
    EXPECT_NE(loco.transform().rotation(), loco.targetRot);
}

}  // namespace
}  // namespace railmoor
