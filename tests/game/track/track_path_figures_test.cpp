#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "game/track/track_path_figures.h"
#include "path_fixtures.h"

using namespace railmoor;

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(TrackPathFiguresTest, ACircleHasItsRadiusAndLength) {
    TrainPath path = fixtures::Circle(360, 100);
    TrackPathFigures figures = MeasureTrackPath(path);
    EXPECT_EQ(figures.samples, 360);
    // 360 chords of 2 R sin(0.5 degrees).
    EXPECT_NEAR(figures.loopLength, 360 * 200 * std::sin(kPi / 360), 1e-2);
    EXPECT_NEAR(figures.smallestRadius, 100, 0.05);
    EXPECT_NEAR(figures.largestGradient, 0, 1e-6);
    EXPECT_TRUE(figures.zones.empty());
}

TEST(TrackPathFiguresTest, TheSteepestSegmentAndTheTightestTurn) {
    // A 100 m square that climbs 4 m on its second side and comes down 2 m over each of the next
    // 100 m, the last side split in two. A quarter turn between sides of a and b metres counts
    // as radius (a + b) / 2 / (pi / 2): 63.7 m at samples 1 and 2, 47.7 m at 0 and 3.
    TrainPath path =
        fixtures::ClosedPath({{0, 0, 0}, {0, 0, 100}, {100, 4, 100}, {100, 2, 0}, {50, 1, 0}});
    TrackPathFigures figures = MeasureTrackPath(path);
    EXPECT_NEAR(figures.largestGradient, 0.04, 1e-6);
    EXPECT_EQ(figures.steepestSegment, 1);
    EXPECT_NEAR(figures.smallestRadius, 75 / (kPi / 2), 1e-3);
    EXPECT_EQ(figures.tightestSample, 0);  // the first of the two
}

TEST(TrackPathFiguresTest, ZonesAreRunsInTrackOrderAcrossTheWrap) {
    TrainPath path = fixtures::Circle(100, 100);
    auto mark = [&](std::size_t i, int city, float from, float to) {
        path[i].onStation = true;
        path[i].cityIndex = city;
        path[i].cityFrom = from;
        path[i].cityTo = to;
    };
    float d = path[0].distance;  // every chord is as long
    mark(98, 3, 0.5f, d);
    mark(99, 3, 0, d);
    mark(0, 3, 0, d);
    mark(1, 3, 0, 0.25f);
    mark(10, 7, 0.1f, d);
    mark(11, 7, 0, 0.2f);
    TrackPathFigures figures = MeasureTrackPath(path);
    ASSERT_EQ(figures.zones.size(), 2u);
    EXPECT_EQ(figures.zones[0].cityIndex, 7);
    EXPECT_EQ(figures.zones[0].firstSample, 10);
    EXPECT_EQ(figures.zones[0].sampleCount, 2);
    EXPECT_NEAR(figures.zones[0].start, 10 * d + 0.1f, 1e-3);
    EXPECT_NEAR(figures.zones[0].length, d - 0.1f + 0.2f, 1e-4);
    EXPECT_EQ(figures.zones[1].cityIndex, 3);
    EXPECT_EQ(figures.zones[1].firstSample, 98);
    EXPECT_EQ(figures.zones[1].sampleCount, 4);
    EXPECT_NEAR(figures.zones[1].length, 3 * d - 0.5f + 0.25f, 1e-4);
}

}  // namespace
