#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "tools/route_generator/line_design.h"
#include "tools/route_generator/line_profile.h"

using namespace railmoor::routegen;

namespace {

constexpr double kPi = 3.14159265358979323846;

// A 400 m square run anticlockwise seen from above (north, west, south, east), every corner
// rounded with 100 m: four straights of 200 m and four quarter circles.
LineDesign RoundedSquare() {
    return LineDesign({{200, -200, 100}, {200, 200, 100}, {-200, 200, 100}, {-200, -200, 100}});
}

TEST(LineDesignTest, StraightsAndArcsAddUpToTheLoop) {
    LineDesign line = RoundedSquare();
    EXPECT_NEAR(line.length(), 4 * 200 + 2 * kPi * 100, 1e-9);
    EXPECT_NEAR(line.Straight(0).length, 200, 1e-9);
    EXPECT_NEAR(line.Arc(1).length, kPi / 2 * 100, 1e-9);
    // Edge 0 runs north from where corner 0's rounding ends.
    PlanPose start = line.At(0);
    EXPECT_NEAR(start.x, 200, 1e-9);
    EXPECT_NEAR(start.z, -100, 1e-9);
    EXPECT_NEAR(start.heading, 0, 1e-12);
    EXPECT_EQ(start.curvature, 0);
}

TEST(LineDesignTest, ArcsTurnTheRightWayAndMeetTheStraightsTangentially) {
    LineDesign line = RoundedSquare();
    // Halfway round corner 1 (centre (100, 100)): turning left, so the curvature is negative.
    PlanPose middle = line.At(line.Arc(1).start + line.Arc(1).length / 2);
    EXPECT_NEAR(middle.x, 100 + 100 * std::cos(kPi / 4), 1e-9);
    EXPECT_NEAR(middle.z, 100 + 100 * std::sin(kPi / 4), 1e-9);
    EXPECT_NEAR(middle.heading, -kPi / 4, 1e-9);
    EXPECT_NEAR(middle.curvature, -0.01, 1e-12);
    // Walking the loop in small steps, every step is as long as the distance walked.
    const double step = 0.5;
    PlanPose previous = line.At(0);
    for (double s = step; s <= line.length() + 1e-9; s += step) {
        PlanPose pose = line.At(s);
        EXPECT_NEAR(std::hypot(pose.x - previous.x, pose.z - previous.z), step, 1e-4) << s;
        previous = pose;
    }
    // Round the loop and back where it started.
    PlanPose again = line.At(line.length());
    EXPECT_NEAR(again.x, 200, 1e-9);
    EXPECT_NEAR(again.z, -100, 1e-9);
}

TEST(LineDesignTest, OverlappingRoundingsAreRefused) {
    EXPECT_THROW(
        LineDesign({{200, -200, 300}, {200, 200, 300}, {-200, 200, 100}, {-200, -200, 100}}),
        std::invalid_argument);
}

TEST(CoversTest, StretchesRunAcrossTheLoopsEnd) {
    LineStretch stretch{990, 20};  // 990 .. 1010 on a 1000 m loop
    EXPECT_TRUE(Covers(stretch, 995, 1000));
    EXPECT_TRUE(Covers(stretch, 5, 1000));
    EXPECT_FALSE(Covers(stretch, 15, 1000));
    EXPECT_FALSE(Covers(stretch, 980, 1000));
}

}  // namespace
