// A route's rules on the road: stops in order, the last station, a missed stop.
#include "game/missions/mission_run.h"

#include <gtest/gtest.h>

#include "game/data/cities.h"

namespace railmoor {
namespace {

using Event = MissionRun::Event;

MissionConfig Route(std::vector<int32_t> stations, std::vector<bool> stops, bool inverted = false) {
    MissionConfig route;
    // The count is taken before the list is moved from, as the content of stations is unspecified
    // afterwards.
    route.StationCount = static_cast<int32_t>(stations.size());
    route.StationList = std::move(stations);
    route.StationEnabled = std::move(stops);
    route.IsInverted = inverted;
    return route;
}

int32_t City(Cities city) {
    return static_cast<int32_t>(city);
}

TEST(MissionRunTest, MissionStationsAreTheCitiesOfTheSameName) {
    EXPECT_EQ(MissionStationCity(0), City(Cities::Boston));
    EXPECT_EQ(MissionStationCity(8), City(Cities::San_Francisco));
    EXPECT_EQ(MissionStationCity(11), City(Cities::New_York));
    EXPECT_EQ(MissionStationName(9), "Las_Vegas");
    // The start is left out of the stops even though its flag is set, so Boston does not appear in
    // the brackets; IsInverted picks "going" or "back".
    EXPECT_EQ(DescribeRoute("LS08", 0, Route({0, 1}, {true, true})),
              "mission LS08 route 0: Boston Montreal (stops Montreal) going");
    EXPECT_EQ(DescribeRoute("VIS", 4, Route({6, 5, 4, 3}, {true, false, true, true}, true)),
              "mission VIS route 4: Denver Chicago Detroit Vancouver (stops Detroit Vancouver) "
              "back");
}

// Boston (start) - Montreal (passed) - Winnipeg (stop) - Vancouver (last).
TEST(MissionRunTest, StopsInOrderThenTheLastStationWin) {
    MissionRun run(Route({0, 1, 2, 3}, {true, false, true, true}));
    // Speeds of 0.04 and -0.05 count as standing and 8 does not, so direction plays no part. A
    // stop is reported once: at Winnipeg the next 0 gives None, and the stop to come has moved
    // from 2 to 3.
    const struct {
        Cities zone;  // New_York stands for "no zone" below
        bool inZone;
        float speed;
        Event event;
        int32_t next;
    } steps[] = {
        {Cities::Boston, true, 0, Event::None, 2},  // standing at the start counts for nothing
        {Cities::Boston, false, 12, Event::None, 2},
        {Cities::Montreal, true, 0, Event::None, 2},  // a rest at a passed station does no harm
        {Cities::Montreal, false, 15, Event::None, 2},
        {Cities::Winnipeg, true, 8, Event::None, 2},
        {Cities::Winnipeg, true, 0.04f, Event::Stopped, 3},
        {Cities::Winnipeg, true, 0, Event::None, 3},
        {Cities::Winnipeg, false, 20, Event::None, 3},
        {Cities::Vancouver, true, -0.05f, Event::Completed, -1},
        {Cities::Vancouver, true, 0, Event::None, -1},
    };
    for (const auto& step : steps) {
        // Outside a zone the station number is -1, and the step's zone then only labels the
        // output.
        const Event event = run.Observe(step.inZone ? City(step.zone) : -1, step.speed);
        EXPECT_EQ(event, step.event) << ToString(step.zone) << " " << step.speed;
        EXPECT_EQ(run.nextStop(), step.next);
    }
    EXPECT_TRUE(run.over());
    // The last observation gave None, yet the station of the win is still kept.
    EXPECT_EQ(run.eventStation(), 3);
}

TEST(MissionRunTest, RunningThroughAStopMissesIt) {
    MissionRun run(Route({5, 4}, {true, true}, true));
    EXPECT_EQ(run.Observe(City(Cities::Detroit), 10), Event::None);
    // A stop is missed on leaving its zone without having stood there, not on entering it at
    // speed. This holds for the last station too, and the run is then over.
    EXPECT_EQ(run.Observe(-1, 10), Event::Missed);
    EXPECT_EQ(run.eventStation(), 4);
    EXPECT_TRUE(run.over());
    EXPECT_EQ(run.Observe(City(Cities::Detroit), 0), Event::None) << "over";
}

TEST(MissionRunTest, TheLastStationCountsEvenUnflagged) {
    MissionRun run(Route({7, 8, 9}, {true, false, false}));
    // The result is a station number, not a position in the list: 8 is passed over as unflagged,
    // while 9 has no flag either and counts because it is last.
    EXPECT_EQ(run.nextStop(), 9);
    EXPECT_EQ(run.Observe(City(Cities::Las_Vegas), 0), Event::Completed);
}

}  // namespace
}  // namespace railmoor
