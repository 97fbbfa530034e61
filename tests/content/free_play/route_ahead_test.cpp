#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/menus/route_ahead.h"

namespace railmoor {
namespace {

// A circle of 100 segments of 10 m: a 1000 m loop. City 3's zone covers segments 20 .. 29
// (200 .. 300 m), city 5's segments 60 .. 69 (600 .. 700 m).
TrainPath Loop() {
    TrainPath path(100);
    float radius = 1000 / (2 * std::numbers::pi_v<float>);
    for (int i = 0; i < 100; ++i) {
        float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 100;
        path[static_cast<size_t>(i)].position = {radius * std::sin(a), 0, radius * std::cos(a)};
        path[static_cast<size_t>(i)].distance = 10;
        int city = i >= 20 && i < 30 ? 3 : i >= 60 && i < 70 ? 5 : -1;
        if (city >= 0) {
            path[static_cast<size_t>(i)].onStation = true;
            path[static_cast<size_t>(i)].cityIndex = city;
            path[static_cast<size_t>(i)].cityTo = 10;
        }
    }
    return path;
}

// A curve from 400 to 450 m, safe at 12 m/s for every model, for convoys running up the path.
CurveSpeeds OneCurve() {
    BoardCurveSpeed board;
    board.movementDirection = 1;
    board.curve = {400, 450};
    board.safeSpeeds.fill(12);
    return {{board}, {}};
}

TEST(RouteAheadTest, DistancesAheadWrapRoundTheLoopBothWays) {
    CurveSpeeds none;
    RouteAhead plan(Loop(), &none, Train::TrainModels::LS08);
    EXPECT_FLOAT_EQ(plan.loopLength(), 1000);
    EXPECT_FLOAT_EQ(plan.Along(25, 4), 254);
    EXPECT_FLOAT_EQ(plan.Ahead(900, 100, 1), 200);
    EXPECT_FLOAT_EQ(plan.Ahead(100, 900, -1), 200);
    EXPECT_FLOAT_EQ(plan.Ahead(100, 900, 1), 800);
}

TEST(RouteAheadTest, TheNextStopIsTheMiddleOfTheNextOtherCitysZone) {
    CurveSpeeds none;
    RouteAhead plan(Loop(), &none, Train::TrainModels::LS08);
    ASSERT_EQ(plan.zones().size(), 2u);
    // Standing in city 3's zone at 260 m: city 5's middle (650 m) is 390 m ahead going up the
    // path, and 610 m going down it round the loop.
    auto up = plan.NextStop(260, 1, 3);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->city, 5);
    EXPECT_FLOAT_EQ(up->distance, 390);
    auto down = plan.NextStop(260, -1, 3);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->city, 5);
    EXPECT_FLOAT_EQ(down->distance, 610);
    // Leaving city 5 instead, city 3 (250 m) is the stop.
    EXPECT_EQ(plan.NextStop(260, 1, 5)->city, 3);
}

// The board counts to the near end of the zone, stays on it while the locomotive is inside,
// and moves on only once its far end is behind.
TEST(RouteAheadTest, TheNextZoneCountsToItsNearEndAndHoldsUntilItsFarEnd) {
    CurveSpeeds none;
    RouteAhead plan(Loop(), &none, Train::TrainModels::LS08);
    struct Case {
        float at;
        int32_t direction, leaving, city;
        float distance;
        bool inside;
    };
    constexpr int32_t kNone = -1;  // no station left behind yet
    const Case cases[] = {
        // city 3's zone starts at 200 m
        {100, 1, kNone, 3, 100, false},
        {200, 1, kNone, 3, 0, true},
        {299, 1, kNone, 3, 0, true},
        // past it: city 5 starts at 600 m
        {301, 1, kNone, 5, 299, false},
        // coming down the path the near end is at 300 m
        {400, -1, kNone, 3, 100, false},
        {210, -1, kNone, 3, 0, true},
        // down to 700 m round the loop
        {190, -1, kNone, 5, 490, false},
        // leaving city 3 from inside its zone; once behind, it does not count again
        {260, 1, 3, 5, 340, false},
        {100, 1, 3, 5, 500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.at << " direction " << c.direction);
        auto zone = plan.NextZone(c.at, c.direction, c.leaving);
        ASSERT_TRUE(zone);
        EXPECT_EQ(zone->city, c.city);
        EXPECT_NEAR(zone->distance, c.distance, 1e-3f);
        EXPECT_EQ(zone->inside, c.inside);
    }
}

TEST(RouteAheadTest, SpeedComesDownInTimeForCurvesAndStops) {
    CurveSpeeds curve = OneCurve();
    RouteAhead plan(Loop(), &curve, Train::TrainModels::LS08, 0.5f);
    // Braking takes 0.4 m/s off per metre. Half of the curve's 12 m/s is allowed in it.
    EXPECT_FLOAT_EQ(plan.AllowedSpeed(420, 1, 30, 0.4f, std::nullopt), 6);
    // 50 m before it: 6 + 0.4 * 50.
    EXPECT_FLOAT_EQ(plan.AllowedSpeed(350, 1, 30, 0.4f, std::nullopt), 26);
    // Far away the top speed holds; past it too.
    EXPECT_FLOAT_EQ(plan.AllowedSpeed(100, 1, 30, 0.4f, std::nullopt), 30);
    EXPECT_FLOAT_EQ(plan.AllowedSpeed(460, 1, 30, 0.4f, std::nullopt), 30);
    // Running the other way the board does not apply.
    EXPECT_FLOAT_EQ(plan.AllowedSpeed(420, -1, 30, 0.4f, std::nullopt), 30);
    // A stop 20 m ahead: 0.4 * 20.
    EXPECT_FLOAT_EQ(plan.AllowedSpeed(100, 1, 30, 0.4f, 20.0f), 8);
}

TEST(RouteAheadTest, TheNextCurveIsTheNearestAheadWithinTheHorizon) {
    CurveSpeeds curve = OneCurve();
    RouteAhead route(Loop(), &curve, Train::TrainModels::LS08);
    auto ahead = route.NextCurve(300, 1, 200);
    ASSERT_TRUE(ahead);
    EXPECT_FLOAT_EQ(ahead->distance, 100);
    EXPECT_FLOAT_EQ(ahead->safeSpeed, 12);
    EXPECT_FLOAT_EQ(route.NextCurve(430, 1, 200)->distance, 0) << "in the curve";
    EXPECT_FALSE(route.NextCurve(100, 1, 200)) << "300 m away";
    // Round the loop: from 900 m the curve is 500 m ahead.
    EXPECT_FLOAT_EQ(route.NextCurve(900, 1, 600)->distance, 500);
    EXPECT_FALSE(route.NextCurve(300, -1, 1000)) << "the board is for the other direction";
}

TEST(RouteAheadTest, TheLinesCurvesAreTheLimitsWhereTheTableHasThem) {
    // The board's curve, the bend right after it that has no board, and a gentle curve the
    // LS08 (top speed 18 m/s) takes flat out.
    CurveSpeeds table = OneCurve();
    BoardCurveSpeed bend = table.boards[0];
    bend.curve = {460, 500};
    bend.safeSpeeds.fill(10);
    BoardCurveSpeed gentle = bend;
    gentle.movementDirection = -1;
    gentle.curve = {800, 850};
    gentle.safeSpeeds.fill(40);
    table.curves = {table.boards[0], bend, gentle};
    RouteAhead plan(Loop(), &table, Train::TrainModels::LS08);
    EXPECT_FLOAT_EQ(plan.AllowedSpeed(420, 1, 30, 0.4f, std::nullopt), 12);
    EXPECT_FLOAT_EQ(plan.AllowedSpeed(480, 1, 30, 0.4f, std::nullopt), 10);
    EXPECT_FLOAT_EQ(plan.NextCurve(455, 1, 100)->safeSpeed, 10);
    EXPECT_FLOAT_EQ(plan.AllowedSpeed(820, -1, 30, 0.4f, std::nullopt), 30);
    EXPECT_FALSE(plan.NextCurve(900, -1, 200));
    // The bullet train can tip in the gentle curve: it is a limit for it.
    RouteAhead fast(Loop(), &table, Train::TrainModels::BULLET_TRAIN);
    EXPECT_FLOAT_EQ(fast.AllowedSpeed(820, -1, 80, 0.4f, std::nullopt), 40);
}

}  // namespace
}  // namespace railmoor
