// Route files: reading, writing and the checks that make a route playable.
#include "game/data/mission_config.h"

#include <gtest/gtest.h>

#include "game/data/mission_trains.h"

using namespace railmoor;

namespace {

// Each line is a name followed by comma-separated values, and the comma that ends a list adds no
// further station: "StationsList,11,0," gives two. The mission number is the caller's argument and
// does not come from the text.
TEST(MissionConfigTest, ReadsTheFiveLines) {
    const MissionConfig route = ParseMissionConfig(
        "StationsCount,2\nTotalDistance,43\nStationsList,11,0,\nStationsEnabled,1,1,\n"
        "InvertedTrack,1,",
        4);
    EXPECT_EQ(route.StationList, (std::vector<int32_t>{11, 0}));
    EXPECT_EQ(route.StationEnabled, (std::vector<bool>{true, true}));
    EXPECT_TRUE(route.IsInverted);
    EXPECT_EQ(route.StationCount, 2);
    EXPECT_EQ(route.TotalDistance, 0) << "the distance line is not read";
    EXPECT_EQ(route.MissionNumber, 4);
    EXPECT_FALSE(RouteProblem(route));
}

TEST(MissionConfigTest, WritesTheFileItReads) {
    MissionConfig route;
    route.StationList = {4, 5, 6};
    route.StationEnabled = {true, false, true};
    route.StationCount = 3;
    route.TotalDistance = 74;
    // Each list value is followed by a comma, the last one too, flags are written as 1 or 0, and
    // the text ends without a line feed.
    const std::string text = FormatMissionConfig(route);
    EXPECT_EQ(text,
              "StationsCount,3\nTotalDistance,74\nStationsList,4,5,6,\nStationsEnabled,1,0,1,\n"
              "InvertedTrack,0,");
    MissionConfig read = ParseMissionConfig(text, 0);
    // The parser leaves the distance at 0, so it has to be put back before the two routes can be
    // equal.
    read.TotalDistance = 74;
    EXPECT_EQ(read, route);
}

// Untidy but readable files: blanks, a trailing line feed, carriage returns, odd flags; and the
// ones that read but cannot be played, each with its reason.
TEST(MissionConfigTest, LenientReadingAndTheChecksThatFollow) {
    // Reading does not fail on these texts: " 3 " reads as 3, the flags "yes" and "x" as true,
    // "two" and "b" as 0, and missing lines leave empty lists or false. RouteProblem then refuses
    // a count that differs from the list, too few stop flags, station number 12, and a route of 1
    // station, outside the 2 to 7 allowed. The problem field holds a part of the reason, not its
    // full text.
    struct Case {
        const char* text;
        std::vector<int32_t> stations;
        std::vector<bool> stops;
        bool inverted;
        const char* problem;  // nullptr: playable
    } cases[] = {
        {" StationsCount,2\nTotalDistance,1\nStationsList, 3 ,4,\nStationsEnabled,1,yes,\n"
         "InvertedTrack,x,\n\n",
         {3, 4},
         {true, true},
         true,
         nullptr},
        {"StationsCount,2\nTotalDistance,1\nStationsList,\nStationsEnabled,\nInvertedTrack,0,",
         {},
         {},
         false,
         "lists 0"},
        {"StationsCount,two\nTotalDistance,1\nStationsList,1,2,\nStationsEnabled,1,1,\n"
         "InvertedTrack,0,",
         {1, 2},
         {true, true},
         false,
         "counts 0"},
        {"StationsCount,2\nTotalDistance,1\nStationsList,1,2,\nStationsEnabled,1,\n"
         "InvertedTrack,0,",
         {1, 2},
         {true},
         false,
         "1 stop flags"},
        {"StationsCount,2\nTotalDistance,1\nStationsList,1,12,\nStationsEnabled,1,0,\n"
         "InvertedTrack,0,",
         {1, 12},
         {true, false},
         false,
         "station 12"},
        {"StationsCount,1\nTotalDistance,1\nStationsList,1,\nStationsEnabled,1,\n"
         "InvertedTrack,0,",
         {1},
         {true},
         false,
         "not 2 to 7"},
        {"StationsCount,2\nTotalDistance,1\nStationsList,1,b,", {1, 0}, {}, false, "0 stop"},
        {"", {}, {}, false, "has 0 stations"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const MissionConfig route = ParseMissionConfig(c.text, 1);
        EXPECT_EQ(route.StationList, c.stations);
        EXPECT_EQ(route.StationEnabled, c.stops);
        EXPECT_EQ(route.IsInverted, c.inverted);
        const auto problem = RouteProblem(route);
        // A message after << is evaluated only when its check fails, so *problem is read only if
        // there is one. In the other branch value_or("") turns a missing reason into a failed
        // search.
        if (!c.problem)
            EXPECT_FALSE(problem) << *problem;
        else
            EXPECT_NE(problem.value_or("").find(c.problem), std::string::npos)
                << problem.value_or("none");
    }
}

TEST(MissionConfigTest, FewerStationsFirstThenTheShorterDistance) {
    // The last three values are distance, station count and mission number. The three-station
    // route is shorter, 10 against 50, and still sorts after: distance decides only between equal
    // counts, as with 20 and 50.
    MissionConfig two{{1, 2}, {true, true}, false, 50, 2, 1};
    MissionConfig three{{1, 2, 3}, {true, true, true}, false, 10, 3, 2};
    MissionConfig two_short = two;
    two_short.TotalDistance = 20;
    EXPECT_LT(two.CompareTo(three), 0);
    EXPECT_GT(three.CompareTo(two), 0);
    EXPECT_LT(two_short.CompareTo(two), 0);
    EXPECT_EQ(two.CompareTo(two), 0);
}

TEST(MissionTrainsTest, KeysNameTheirConvoysAndRouteFiles) {
    EXPECT_EQ(MissionConvoyOf("LS08"), ConvoyNames::CONVOY_LS08);
    // A key and its convoy name can differ: LK06A leads to the convoy LK06, and the plain LK06 is
    // accepted too.
    EXPECT_EQ(MissionConvoyOf("LK06A"), ConvoyNames::CONVOY_LK06);
    EXPECT_EQ(MissionConvoyOf("BULET_TRAIN"), ConvoyNames::CONVOY_BULET_TRAIN);
    EXPECT_EQ(MissionConvoyOf("LK06"), ConvoyNames::CONVOY_LK06);
    EXPECT_FALSE(MissionConvoyOf("VORT"));
    // Guards the table: a train added to it without a matching convoy fails here, with its key in
    // the output.
    for (const MissionTrain& train : kMissionTrains)
        EXPECT_TRUE(MissionConvoyOf(train.key)) << train.key;
    EXPECT_EQ(MissionRoutePath("LS08", 3), "Missions/LS08/3");
    EXPECT_EQ(MissionRouteCount(TrainDifficulty::easy), 10);
    EXPECT_EQ(MissionRouteCount(TrainDifficulty::hard), 30);
    ASSERT_TRUE(FindMissionTrain("LK06A"));
    EXPECT_EQ(FindMissionTrain("LK06A")->name, "LK06");
    EXPECT_FALSE(FindMissionTrain("VORT"));
}

}  // namespace
