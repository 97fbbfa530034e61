/*
 * Moves a cursor, a segment index plus metres into that segment, along a closed path and checks
 * where it lands. A table of signed moves drives one parameterized test, which advances a fresh
 * cursor once per case. The carry sums and the interpolated world point get tests of their own.
 */
#include <gtest/gtest.h>

#include "game/track/path_cursor.h"
#include "path_fixtures.h"

using namespace railmoor;

namespace {

struct CarryCase {
    const char* name;
    int32_t index;
    float offset;
    float delta;
    int32_t expectedIndex;
    float expectedOffset;
};

class PathCursorTest : public ::testing::TestWithParam<CarryCase> {
  protected:
    TrainPath path = fixtures::PathOfLengths({10, 20, 30});
};

TEST_P(PathCursorTest, CarriesAcrossSamplesAndTheWrap) {
    const CarryCase& c = GetParam();
    // Going back borrows segment lengths: from segment 2 at 1 m, a move of -25 gives -24, then +
    // 20 = -4 on segment 1 and + 10 = 6 on segment 0.
    PathCursor cursor{c.index, c.offset};
    bool changed = cursor.Advance(path, c.delta);
    EXPECT_EQ(cursor.index, c.expectedIndex);
    EXPECT_FLOAT_EQ(cursor.offset, c.expectedOffset);
    // Compares only the start and end index: a full 60 m lap from segment 1 leaves that segment
    // and comes back, yet must return false.
    EXPECT_EQ(changed, c.index != c.expectedIndex);
}

// Segment lengths 10, 20, 30: the loop is 60 m long.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathCursorTest,
    ::testing::Values(CarryCase{"WithinTheSegment", 1, 5, 7, 1, 12},
                      CarryCase{"ExactlyToTheSegmentEndStays", 1, 5, 15, 1, 20},
                      CarryCase{"ExactlyToTheStartStays", 1, 5, -5, 1, 0},
                      CarryCase{"ForwardOntoTheNext", 0, 8, 5, 1, 3},
                      CarryCase{"ForwardOverTwoSegments", 0, 5, 40, 2, 15},
                      CarryCase{"ForwardPastTheLastSegmentWraps", 2, 25, 10, 0, 5},
                      CarryCase{"ForwardRoundTheWholeLoop", 1, 5, 60, 1, 5},
                      CarryCase{"BackwardOntoThePrevious", 2, 3, -5, 1, 18},
                      CarryCase{"BackwardBeforeSampleZeroWraps", 0, 3, -5, 2, 28},
                      CarryCase{"BackwardOverTwoSegments", 2, 1, -25, 0, 6}),
    [](const ::testing::TestParamInfo<CarryCase>& test) { return std::string(test.param.name); });

TEST(PathCarryTest, ForwardCarryReportsTheSumsItWalked) {
    TrainPath path = fixtures::PathOfLengths({10, 20, 30});
    // 45 m covers segments 0 and 1 and 15 m of segment 2. The running sum includes the segment
    // landed in; passed stops before it, so the offset is 45 - 30.
    PathCarry carry = CarryAlongPath(path, 0, 45);
    EXPECT_EQ(carry.index, 2);
    EXPECT_FLOAT_EQ(carry.offset, 15);
    EXPECT_FLOAT_EQ(carry.runningSum, 60);  // 10 + 20 + 30
    EXPECT_FLOAT_EQ(carry.passed, 30);      // segments 0 and 1
}

TEST(PathCursorWorldPointTest, InterpolatesBetweenTheSegmentsSamples) {
    TrainPath path = fixtures::ClosedPath({{0, 0, 0}, {0, 0, 10}, {10, 2, 10}});
    EXPECT_TRUE((PathCursor{0, 2.5f}.WorldPoint(path)).ApproxEquals({0, 0, 2.5f}));
    // The last segment runs back to sample 0.
    PathCursor closing{2, path[2].distance * 0.5f};
    EXPECT_TRUE(closing.WorldPoint(path).ApproxEquals({5, 1, 5}));
}

}  // namespace
