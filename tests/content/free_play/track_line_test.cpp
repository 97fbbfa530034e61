/*
 * These tests check the geometry of a closed track and the wording of two displays. Most track
 * tests start from the small rectangle, whose sides of 40 and 20 m let a distance along the line
 * be turned into a point by hand. The empty line is tested on its own, because it must give
 * defaults instead of a point. The wallet and route board tests call static formatting functions,
 * so they need no scene.
 */
#include <gtest/gtest.h>

#include "content/free_play/route_board.h"
#include "content/free_play/track_line.h"
#include "content/free_play/wallet_readout.h"

namespace railmoor {
namespace {

// A 40 x 20 m rectangle walked anticlockwise from (0, 0): a 120 m loop.
TrainPath Rectangle() {
    TrainPath path(4);
    path[0].position = {0, 1, 0};
    path[1].position = {40, 1, 0};
    path[2].position = {40, 1, 20};
    path[3].position = {0, 1, 20};
    return path;
}

TEST(TrackLineTest, PointsAlongTheLoopWrapBothWays) {
    TrackLine line(Rectangle());
    EXPECT_FLOAT_EQ(line.length(), 120);
    // 50 m is the whole 40 m first side and 10 m of the second. 170 m is the same point one 120 m
    // lap later.
    EXPECT_TRUE(engine::Vector3::ApproxEquals(line.PointAt(50), {40, 1, 10}));
    EXPECT_TRUE(engine::Vector3::ApproxEquals(line.PointAt(170), {40, 1, 10}));
    // A negative distance counts back from the start: -10 is 110 m, halfway down the last side,
    // which runs from z = 20 to z = 0.
    EXPECT_TRUE(engine::Vector3::ApproxEquals(line.PointAt(-10), {0, 1, 10}));
    EXPECT_TRUE(engine::Vector3::ApproxEquals(line.DirectionAt(110), {0, 0, -1}));
}

TEST(TrackLineTest, AnEmptyLineAnswersWithoutReadingAnyPoint) {
    TrackLine line(TrainPath{});
    EXPECT_TRUE(line.empty());
    EXPECT_EQ(line.PointAt(25), engine::Vector3::zero);
    EXPECT_EQ(line.DirectionAt(-3), engine::Vector3::forward);
    // The point count comes from length and step alone, so an empty line still gives the start and
    // two steps of 5 m.
    EXPECT_EQ(line.Stretch(0, 10, 5).size(), 3u);
    EXPECT_EQ(line.DistanceFrom(0, 0), TrackLine::kSearchRadius);
}

TEST(TrackLineTest, AStretchHasBothEndsAndEvenSteps) {
    TrackLine line(Rectangle());
    std::vector<engine::Vector3> points = line.Stretch(30, 20, 6);
    ASSERT_EQ(points.size(), 5u);  // four steps of 5 m
    EXPECT_TRUE(engine::Vector3::ApproxEquals(points.front(), {30, 1, 0}));
    EXPECT_TRUE(engine::Vector3::ApproxEquals(points[2], {40, 1, 0}));
    EXPECT_TRUE(engine::Vector3::ApproxEquals(points.back(), {40, 1, 10}));
}

TEST(TrackLineTest, DistanceFromTheLineIsToItsNearestPoint) {
    TrackLine line(Rectangle());
    // Only the corner points are on the line's list: (40, 0) is 5 m from (40, -5), and far
    // points report the search radius.
    EXPECT_FLOAT_EQ(line.DistanceFrom(40, -5), 5);
    EXPECT_FLOAT_EQ(line.DistanceFrom(1000, 1000), TrackLine::kSearchRadius);
}

TEST(WalletReadoutTest, WholeDollarsWithThousandsCommas) {
    EXPECT_EQ(WalletReadout::Format(0), "$ 0");
    EXPECT_EQ(WalletReadout::Format(999.99f), "$ 999");
    EXPECT_EQ(WalletReadout::Format(5000), "$ 5,000");
    EXPECT_EQ(WalletReadout::Format(1234567), "$ 1,234,567");
    // The cents are dropped toward zero, not rounded down, and the minus sign goes before the
    // dollar sign.
    EXPECT_EQ(WalletReadout::Format(-1200.5f), "-$ 1,200");
}

TEST(RouteBoardTest, DistancesAndCurveNotices) {
    EXPECT_EQ(RouteBoard::DistanceText(2460), "2.4 KM");
    EXPECT_EQ(RouteBoard::DistanceText(1000), "1.0 KM");
    // Distances are cut, not rounded: to tens of metres below 1000, so 999 gives 990 and 5 gives
    // 0, and to tenths of a kilometre above, so 2460 gives 2.4.
    EXPECT_EQ(RouteBoard::DistanceText(999), "990 M");
    EXPECT_EQ(RouteBoard::DistanceText(5), "0 M");
    // 17 m/s is 61.2 km/h: the notice rounds down, to the side of safety.
    EXPECT_EQ(RouteBoard::CurveText(600, 17), "CURVE IN 600 M - TAKE IT BELOW 61 KM/H");
    EXPECT_EQ(RouteBoard::CurveText(0, 17), "IN A CURVE - TAKE IT BELOW 61 KM/H");
}

}  // namespace
}  // namespace railmoor
