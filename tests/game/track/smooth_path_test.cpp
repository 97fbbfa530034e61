#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/quaternion.h"
#include "game/track/curve_complexity.h"

using namespace railmoor;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr double kDeg = 180.0 / 3.14159265358979323846;

TrainPathItem Raw(Vector3 position, float yaw) {
    TrainPathItem item;
    item.position = position;
    item.rotation = Quaternion::Euler(0, yaw, 0);
    return item;
}

// Raw samples as a walk leaves them: positions and the direction of the step into each one.
// Samples 1 and 3 turn by less than half a degree from the last kept one and are dropped.
class SmoothPathTest : public ::testing::Test {
  protected:
    TrainPath raw{Raw({0, 0, 0}, 77.0f),  Raw({0, 0, 1}, 77.3f),   Raw({-1, 0, 2}, 77.6f),
                  Raw({-3, 0, 6}, 78.0f), Raw({-1, -1, 6}, 90.0f), Raw({2, -1, 10}, 180.0f)};
    TrainPath smooth = CurveComplexity::SmoothPath(raw, 0.5f);
};

TEST_F(SmoothPathTest, KeepsSampleZeroAndTheSamplesThatTurn) {
    ASSERT_EQ(smooth.size(), 4u);
    EXPECT_EQ(smooth[0].position, raw[0].position);
    EXPECT_EQ(smooth[1].position, raw[2].position);
    EXPECT_EQ(smooth[2].position, raw[4].position);
    EXPECT_EQ(smooth[3].position, raw[5].position);
}

TEST_F(SmoothPathTest, FinishesEachSegmentTowardsTheNextKeptSample) {
    ASSERT_EQ(smooth.size(), 4u);
    // Segment steps: (-1, 0, 2), (0, -1, 4), (3, 0, 4) and the closing (-2, 1, -10).
    EXPECT_FLOAT_EQ(smooth[0].distance, std::sqrt(5.0f));
    EXPECT_FLOAT_EQ(smooth[1].distance, std::sqrt(17.0f));
    EXPECT_FLOAT_EQ(smooth[2].distance, 5.0f);
    EXPECT_FLOAT_EQ(smooth[3].distance, std::sqrt(105.0f));
    Vector3 forward = smooth[1].rotation * Vector3::forward;
    EXPECT_TRUE(forward.ApproxEquals(Vector3{0, -1, 4} / std::sqrt(17.0f)));
    // Going down one metre over sqrt(17): the inclination is -dy / distance.
    EXPECT_NEAR(smooth[1].inclination, 1.0 / std::sqrt(17.0), 1e-6);
    EXPECT_NEAR(smooth[1].horizont, 4.0 / std::sqrt(17.0), 1e-6);
    // Going up on the closing segment.
    EXPECT_NEAR(smooth[3].inclination, -1.0 / std::sqrt(105.0), 1e-6);
    EXPECT_NEAR(smooth[0].inclination, 0.0, 1e-6);
    EXPECT_NEAR(smooth[0].horizont, 1.0, 1e-6);
}

TEST_F(SmoothPathTest, TurningSenseStartsAgainstHeadingZero) {
    ASSERT_EQ(smooth.size(), 4u);
    // Headings atan2(dx, dz): -26.6, 0, 36.9, -168.7 degrees.
    EXPECT_EQ(smooth[0].normalDir, -1);
    EXPECT_EQ(smooth[1].normalDir, 1);
    EXPECT_EQ(smooth[2].normalDir, 1);
    EXPECT_EQ(smooth[3].normalDir, -1);
}

TEST_F(SmoothPathTest, CurveIntensityComparesWithTheRawDirectionIntoTheNextSample) {
    ASSERT_EQ(smooth.size(), 4u);
    double heading0 = std::atan2(-1.0, 2.0) * kDeg;    // -26.57
    double heading2 = std::atan2(3.0, 4.0) * kDeg;     // 36.87
    double heading3 = std::atan2(-2.0, -10.0) * kDeg;  // -168.69
    // Segment 0 turns from -26.57 to the raw 77.6 of sample 2.
    EXPECT_NEAR(smooth[0].curveIntensity, (77.6 - heading0) / std::sqrt(5.0), 1e-3);
    EXPECT_NEAR(smooth[1].curveIntensity, 90.0 / std::sqrt(17.0), 1e-3);
    EXPECT_NEAR(smooth[2].curveIntensity, (180.0 - heading2) / 5.0, 1e-3);
    // The closing segment compares with sample 0's finished heading.
    EXPECT_NEAR(smooth[3].curveIntensity, (heading0 - heading3) / std::sqrt(105.0), 1e-3);
}

TEST(SmoothPathShortTest, FewerThanThreeSamplesComeBackUnchanged) {
    TrainPath two{Raw({0, 0, 0}, 0), Raw({0, 0, 5}, 45)};
    TrainPath result = CurveComplexity::SmoothPath(two, 0.5f);
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result[1].rotation, two[1].rotation);
    EXPECT_EQ(result[0].distance, 0.0f);
    EXPECT_TRUE(CurveComplexity::SmoothPath({}, 0.5f).empty());
}

TEST(SmoothPathShortTest, SampleZeroIsKeptWhateverItsRotation) {
    // Every later sample points the same way, so only sample 0 and the first of them survive.
    TrainPath raw{Raw({0, 0, 0}, 200), Raw({0, 0, 1}, 10), Raw({0, 0, 2}, 10), Raw({5, 0, 3}, 10)};
    TrainPath result = CurveComplexity::SmoothPath(raw, 0.5f);
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result[0].position, raw[0].position);
    EXPECT_EQ(result[1].position, raw[1].position);
}

}  // namespace
