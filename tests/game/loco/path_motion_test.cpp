#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/loco/driving_fixture.h"

namespace railmoor {
namespace {

using engine::Quaternion;
using engine::Vector3;
using loco_fixtures::DrivingTest;

// With throttle and brake released and no power yet, one step only takes friction 0.4: the
// speed that makes a step travel `metres`.
float SpeedToTravel(float metres) {
    return metres / 0.02f / (1 - 0.4f * 0.02f);
}

class PathMotionTest : public DrivingTest {
  protected:
    // Each sample turned by its own yaw, so that every segment's rotation can be told apart.
    void TurnSamples() {
        for (size_t i = 0; i < path.size(); ++i)
            path[i].rotation = Quaternion::Euler(0, 10.0f * static_cast<float>(i), 0);
    }
};

TEST_F(PathMotionTest, OneStepCarriesTheCursorOverSeveralShortSegments) {
    path = loco_fixtures::Straight({10, 0.1f, 0.1f, 0.1f, 0.1f, 10, 10});
    TurnSamples();
    VortTrainEngine& loco = Spawn(0, 9.9f);
    Controls(0, 0);
    loco.speed = SpeedToTravel(0.45f);
    Step();
    float travelled = loco.speed * 0.02f;
    ASSERT_NEAR(travelled, 0.45f, 1e-5f);
    EXPECT_EQ(loco.waypointIndex(), 4);
    EXPECT_EQ(loco.waypointNext, 5);
    EXPECT_NEAR(loco.position, 9.9f + travelled - 10.3f, 1e-4f);
    EXPECT_NEAR(loco.totalSum, 10.3f, 1e-4f);
    EXPECT_NEAR(loco.currDistance, 10.4f, 1e-4f);
    EXPECT_TRUE(loco.targetRotation.ApproxEquals(path[4].rotation));
    Vector3 expected = Vector3::Lerp(path[4].position, path[5].position, loco.position / 0.1f);
    EXPECT_TRUE(loco.transform().position().ApproxEquals(expected, 1e-4f));
}

TEST_F(PathMotionTest, WrapsPastTheLastSegmentAndBack) {
    path = loco_fixtures::Straight({5, 5, 5, 5});
    TurnSamples();
    VortTrainEngine& loco = Spawn(3, 4.5f);
    Controls(0, 0);
    loco.speed = SpeedToTravel(1);
    Step();
    EXPECT_EQ(loco.waypointIndex(), 0);
    EXPECT_EQ(loco.waypointNext, 1);
    EXPECT_NEAR(loco.position, 0.5f, 1e-4f);
    EXPECT_TRUE(loco.targetRotation.ApproxEquals(path[0].rotation));

    loco.speed = -SpeedToTravel(1);
    Step();
    EXPECT_EQ(loco.waypointIndex(), 3);
    EXPECT_EQ(loco.waypointNext, 0);
    EXPECT_NEAR(loco.position, 4.5f, 1e-4f);
    EXPECT_TRUE(loco.targetRotation.ApproxEquals(path[3].rotation));
    // The last segment runs back to sample 0.
    Vector3 expected = Vector3::Lerp(path[3].position, path[0].position, 4.5f / 5);
    EXPECT_TRUE(loco.transform().position().ApproxEquals(expected, 1e-4f));
}

TEST_F(PathMotionTest, StaysOnItsSegmentBetweenTheEnds) {
    path = loco_fixtures::Straight({5, 5, 5, 5});
    TurnSamples();
    VortTrainEngine& loco = Spawn(1, 1);
    Controls(0, 0);
    loco.speed = SpeedToTravel(2);
    Step();
    EXPECT_EQ(loco.waypointIndex(), 1);
    EXPECT_NEAR(loco.position, 3, 1e-4f);
    // Yaw blends from the segment's start towards the next sample: 3/5 of 10 to 20 degrees.
    EXPECT_NEAR(loco.transform().eulerAngles().y, 16, 1e-3f);
}

TEST_F(PathMotionTest, WagonsKeepTheirArcGapsRoundACurve) {
    constexpr std::size_t kCount = 40;
    path = loco_fixtures::Circle(kCount, 60);
    const float segment = path[0].distance;
    auto arc = [&](const PathFollower& v) {
        return static_cast<float>(v.waypointIndex()) * segment + v.position;
    };
    VortTrainEngine& loco = Spawn(10, 0);
    TrainJoint& first = Couple(8, 2);
    TrainJoint& second = Couple(6, 1);
    const float gapFirst = arc(loco) - arc(first);
    const float gapSecond = arc(first) - arc(second);
    Controls(1, 0);
    const float round = kCount * segment;
    for (int n = 0; n < 1500; ++n) {
        Step();
        ASSERT_NEAR(std::fmod(arc(loco) - arc(first) + round, round), gapFirst, 1e-3f) << n;
        ASSERT_NEAR(std::fmod(arc(first) - arc(second) + round, round), gapSecond, 1e-3f) << n;
    }
    EXPECT_GT(loco.speed, 5);
    // Each wagon stands on its own cursor's point.
    const TrainPathItem& from = path[static_cast<std::size_t>(second.waypointIndex())];
    const TrainPathItem& to = path[static_cast<std::size_t>(second.waypointNext)];
    Vector3 expected = Vector3::Lerp(from.position, to.position, second.position / from.distance);
    EXPECT_TRUE(second.transform().position().ApproxEquals(expected, 1e-4f));
}

// The heading each step blends is worked out afresh from the segment's two samples, whichever way
// the convoy crosses the segments: the samples' own rolls are left out, their pitch and yaw kept.
TEST_F(PathMotionTest, EveryVehicleBlendsTheHeadingsOfTheSamplesAroundIt) {
    constexpr int kCount = 30;
    path = loco_fixtures::Circle(kCount, 45);
    for (int i = 0; i < kCount; ++i) {
        Vector3 angles = path[static_cast<size_t>(i)].rotation.EulerAngles();
        float wave = std::sin(0.7f * static_cast<float>(i));
        path[static_cast<size_t>(i)].rotation = Quaternion::Euler(3 * wave, angles.y, 5 * wave);
    }
    auto heading = [&](int32_t sample) {
        Vector3 angles = path[static_cast<size_t>(sample)].rotation.EulerAngles();
        return Quaternion::Euler(angles.x, angles.y, 0);
    };
    VortTrainEngine& loco = Spawn(12, 0);
    Couple(10, 3);
    Couple(8, 6);
    Controls(0, 0);
    loco.stability = 1e4f;  // fast round a tight circle without tipping
    const float travel = SpeedToTravel(0.8f);
    int crossings = 0;
    for (int n = 0; n < 400; ++n) {
        int32_t before = loco.waypointIndex();
        // Forward over a dozen segments, then back over them and beyond.
        loco.speed = n < 150 ? travel : -travel;
        Step();
        crossings += loco.waypointIndex() != before;
        for (const PathFollower* v : {static_cast<const PathFollower*>(&loco),
                                      static_cast<const PathFollower*>(loco.convoy[0]),
                                      static_cast<const PathFollower*>(loco.convoy[1])}) {
            int32_t i = v->waypointIndex();
            Quaternion blend =
                Quaternion::Slerp(heading(i), heading(v->waypointNext),
                                  v->position / path[static_cast<size_t>(i)].distance);
            Vector3 expected = blend.EulerAngles();
            ASSERT_NEAR(engine::Mathf::DeltaAngle(v->dir.x, expected.x), 0, 1e-3f) << n;
            ASSERT_NEAR(engine::Mathf::DeltaAngle(v->dir.y, expected.y), 0, 1e-3f) << n;
        }
    }
    EXPECT_GT(crossings, 30);
    EXPECT_TRUE(loco.IsEnabled()) << "the convoy ran the whole way";
}

}  // namespace
}  // namespace railmoor
