#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/debug_draw.h"
#include "game/track/curve_complexity.h"
#include "path_fixtures.h"

using namespace railmoor;
using engine::Vector2;
using engine::Vector3;

namespace {

// A 100 m square, corners at samples 0..3.
TrainPath Square() {
    return fixtures::ClosedPath({{0, 0, 0}, {0, 0, 100}, {100, 0, 100}, {100, 0, 0}});
}

TEST(SnapToPathTest, APointJustBeforeASampleLandsOnThePreviousSegment) {
    TrainPath path = Square();
    Vector3 point{0, 0, 99};
    float distance = -1;
    EXPECT_EQ(CurveComplexity::SnapToPath(path, point, distance), 0);
    EXPECT_FLOAT_EQ(distance, 99);  // distance(0) minus the 1 m to sample 1
    EXPECT_TRUE(point.ApproxEquals({0, 0, 99}, 1e-4f));
}

TEST(SnapToPathTest, APointJustAfterASampleStaysOnItsSegment) {
    TrainPath path = Square();
    Vector3 point{1, 0.5f, 100};  // beside the track and above it
    float distance = -1;
    EXPECT_EQ(CurveComplexity::SnapToPath(path, point, distance), 1);
    EXPECT_FLOAT_EQ(distance, std::sqrt(1.25f));
    EXPECT_TRUE(point.ApproxEquals({std::sqrt(1.25f), 0, 100}, 1e-4f));
}

TEST(SnapToPathTest, BeforeSampleZeroLandsOnTheLastSegment) {
    TrainPath path = Square();
    Vector3 point{2, 0, 0};
    float distance = -1;
    EXPECT_EQ(CurveComplexity::SnapToPath(path, point, distance), 3);
    EXPECT_FLOAT_EQ(distance, 98);
}

TEST(SnapToPathTest, AnEmptyPathGivesMinusOne) {
    Vector3 point{1, 2, 3};
    float distance = 7;
    EXPECT_EQ(CurveComplexity::SnapToPath({}, point, distance), -1);
    EXPECT_EQ(point, (Vector3{1, 2, 3}));
    EXPECT_EQ(distance, 7);
}

TEST(ClosestToTest, TheFirstOfEqualDistancesWins) {
    TrainPath path = Square();
    EXPECT_EQ(CurveComplexity::ClosestTo({0, 0, 50}, path), 0);  // 50 m from samples 0 and 1
    EXPECT_EQ(CurveComplexity::ClosestTo({90, 5, 95}, path), 2);
    EXPECT_EQ(CurveComplexity::ClosestTo({0, 0, 0}, {}), -1);
}

class DefineStationsTest : public ::testing::Test {
  protected:
    engine::Runtime runtime;
    engine::GameObject* points = engine::CreateGameObject("StationParkingPoints");

    void AddMarker(const Vector3& position) {
        auto* marker = engine::CreateGameObject("Marker", &points->transform());
        marker->transform().SetPosition(position);
    }
    // A marker `offset` metres along segment i.
    void AddMarker(const TrainPath& path, std::size_t i, float offset) {
        AddMarker(path[i].position + path[i].rotation * Vector3::forward * offset);
    }
    static std::vector<std::size_t> Marked(const TrainPath& path) {
        std::vector<std::size_t> marked;
        for (std::size_t i = 0; i < path.size(); ++i)
            if (path[i].onStation)
                marked.push_back(i);
        return marked;
    }
};

TEST_F(DefineStationsTest, AZoneOnOneSegmentIsBetweenItsOffsets) {
    for (bool reversed : {false, true}) {
        TrainPath path = Square();
        engine::DestroyImmediate(points);
        points = engine::CreateGameObject("StationParkingPoints");
        AddMarker(path, 0, reversed ? 1.0f : 3.0f);
        AddMarker(path, 0, reversed ? 3.0f : 1.0f);
        CurveComplexity::DefineStations(path, *points);
        EXPECT_EQ(Marked(path), std::vector<std::size_t>{0});
        EXPECT_NEAR(path[0].cityFrom, 1, 1e-4);
        EXPECT_NEAR(path[0].cityTo, 3, 1e-4);
        EXPECT_EQ(path[0].cityIndex, 0);
    }
}

TEST_F(DefineStationsTest, ZonesOrderTheirEndsAlongThePathAndAcrossTheWrap) {
    TrainPath path = fixtures::Circle(3000, 3000.0f / (2.0f * engine::Mathf::kPi));
    // City 0: markers on segments 4 and 2990, a gap of 2986: the zone runs 2990 -> wrap -> 4.
    AddMarker(path, 4, 0.3f);
    AddMarker(path, 2990, 0.25f);
    // City 1: markers on segments 10 and 5, a gap below 1000: the zone starts at 5.
    AddMarker(path, 10, 0.2f);
    AddMarker(path, 5, 0.4f);
    CurveComplexity::DefineStations(path, *points);

    std::vector<std::size_t> expected;
    for (std::size_t i = 0; i <= 10; ++i)
        expected.push_back(i);
    for (std::size_t i = 2990; i < 3000; ++i)
        expected.push_back(i);
    EXPECT_EQ(Marked(path), expected);

    EXPECT_NEAR(path[2990].cityFrom, 0.25, 1e-3);
    EXPECT_EQ(path[2990].cityTo, path[2990].distance);
    for (std::size_t i : {2995u, 2999u, 0u, 3u}) {
        EXPECT_EQ(path[i].cityIndex, 0) << i;
        EXPECT_EQ(path[i].cityFrom, 0) << i;
        EXPECT_EQ(path[i].cityTo, path[i].distance) << i;
    }
    EXPECT_EQ(path[4].cityIndex, 0);
    EXPECT_EQ(path[4].cityFrom, 0);
    EXPECT_NEAR(path[4].cityTo, 0.3, 1e-3);

    EXPECT_EQ(path[5].cityIndex, 1);
    EXPECT_NEAR(path[5].cityFrom, 0.4, 1e-3);
    EXPECT_EQ(path[10].cityIndex, 1);
    EXPECT_NEAR(path[10].cityTo, 0.2, 1e-3);
    EXPECT_EQ(path[11].cityIndex, 0);  // untouched samples keep their zero
    EXPECT_FALSE(path[2989].onStation);
}

TEST_F(DefineStationsTest, AnUnpairedMarkerIsReported) {
    TrainPath path = Square();
    AddMarker(path, 0, 1.0f);
    AddMarker(path, 0, 2.0f);
    AddMarker(path, 2, 1.0f);
    engine::LogCapture capture;
    CurveComplexity::DefineStations(path, *points);
    EXPECT_EQ(Marked(path), std::vector<std::size_t>{0});
    EXPECT_TRUE(capture.Contains("StationParkingPoints: platform marker 2 has no partner"));
}

TEST(GetCurveLengthTest, MatchesKnownLengths) {
    // Control point halfway along a straight: the straight itself.
    EXPECT_NEAR(CurveComplexity::GetCurveLength({1, 1}, {4, 5}, {2.5f, 3}), 5.0, 1e-5);
    // The parabola y = x^2 from (0, 0) to (1, 1): (2 sqrt 5 + ln(2 + sqrt 5)) / 4.
    double parabola = (2.0 * std::sqrt(5.0) + std::log(2.0 + std::sqrt(5.0))) / 4.0;
    EXPECT_NEAR(CurveComplexity::GetCurveLength({0, 0}, {1, 1}, {0.5f, 0}), parabola, 1e-5);
    // The same parabola scaled by 10 and mirrored is 10 times as long.
    EXPECT_NEAR(CurveComplexity::GetCurveLength({0, 0}, {-10, 10}, {-5, 0}), 10 * parabola, 1e-4);
    // On one line but overshooting the end: out to x = 4/3 and back to 1.
    EXPECT_NEAR(CurveComplexity::GetCurveLength({0, 0}, {1, 0}, {2, 0}), 5.0 / 3.0, 1e-5);
    // A point curve has no length.
    EXPECT_EQ(CurveComplexity::GetCurveLength({2, 2}, {2, 2}, {2, 2}), 0.0f);
}

TEST(LineIntersectionPointTest, CrossingAndParallelLines) {
    Vector2 crossing = CurveComplexity::LineIntersectionPoint({0, 0}, {4, 4}, {0, 4}, {4, 0});
    EXPECT_TRUE(crossing.ApproxEquals({2, 2}));
    // The lines, not the segments: these cross beyond both ends.
    Vector2 beyond = CurveComplexity::LineIntersectionPoint({0, 0}, {1, 0}, {5, 1}, {5, 2});
    EXPECT_TRUE(beyond.ApproxEquals({5, 0}));
    try {
        CurveComplexity::LineIntersectionPoint({0, 0}, {1, 1}, {0, 1}, {2, 3});
        FAIL() << "parallel lines gave a point";
    } catch (const std::domain_error& e) {
        EXPECT_EQ(std::string(e.what()), "Lines are parallel");
    }
}

TEST(DebugPathTest, LogsTheCountAndDrawsEachSegmentWithItsStationPart) {
    TrainPath path = Square();
    path[1].onStation = true;
    path[1].cityFrom = 20;
    path[1].cityTo = 70;
    engine::Debug::SetDrawingEnabled(true);
    engine::LogCapture capture;
    CurveComplexity::DebugPath(path, engine::Color::red, 3.0f);
    std::vector<engine::DebugLine> lines = engine::Debug::Lines();
    engine::Debug::SetDrawingEnabled(false);

    EXPECT_TRUE(capture.Contains("Point Count: 4"));
    // Two lines per sample, two more for the one with a station part.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_TRUE(lines[0].end.ApproxEquals({0, 10, 0}));
    EXPECT_TRUE(lines[1].end.ApproxEquals({0, 0, 100}));
    // Sample 1 runs from (0, 0, 100) towards +x.
    EXPECT_TRUE(lines[3].end.ApproxEquals({20, 0, 100}, 1e-3f));
    EXPECT_EQ(lines[3].color, engine::Color::red);
    EXPECT_TRUE(lines[4].start.ApproxEquals({20, 0, 100}, 1e-3f));
    EXPECT_TRUE(lines[4].end.ApproxEquals({70, 0, 100}, 1e-3f));
    EXPECT_EQ(lines[4].color, engine::Color::blue);
    EXPECT_TRUE(lines[5].end.ApproxEquals({100, 0, 100}, 1e-3f));
    // They last the duration asked for (the test has run far less than 3 s of real time).
    EXPECT_GE(lines[0].expires, 3.0);
}

}  // namespace
