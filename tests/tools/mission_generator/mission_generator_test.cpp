// The generator's rules, and the packaged route files are what it writes today.
#include "tools/mission_generator/mission_generator.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <map>
#include <set>

#include "tests/support/file_bytes.h"
#include "tests/support/source_dir.h"

using namespace railmoor;
using namespace railmoor::missiongen;

namespace {

using railmoor::test::ReadBytes;

TEST(MissionGeneratorTest, ThePackagedRouteFilesAreWhatTheGeneratorWritesByteForByte) {
    // The process id keeps test processes running at the same time out of each other's directory.
    const std::filesystem::path temp = std::filesystem::temp_directory_path() /
                                       ("railmoor-missions-" + std::to_string(::getpid()));
    const std::vector<RouteFile> files = GenerateRouteFiles();
    railmoor::tools::WriteGeneratedFiles(files, temp);
    const std::filesystem::path assets = railmoor::test::SourceDir() / "assets";
    // The expected number is worked out from the train table and not from the generator's output,
    // so a train whose routes were skipped shows up as a wrong count.
    size_t expected = 0;
    for (const MissionTrain& train : kMissionTrains)
        expected += static_cast<size_t>(MissionRouteCount(train.difficulty));
    ASSERT_EQ(files.size(), expected);
    for (const RouteFile& file : files) {
        EXPECT_EQ(ReadBytes(temp / file.path), file.text) << file.path;
        EXPECT_TRUE(ReadBytes(assets / file.path) == file.text)
            << "assets/" << file.path << " is stale: run mission_generator to refresh it";
    }
    // The loop above only looks for files the generator makes, so a route left over from a removed
    // train would pass it. Counting what is on disk catches that; directories are visited too but
    // add 0.
    size_t packaged = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / "Missions"))
        packaged += entry.is_regular_file();
    EXPECT_EQ(packaged, expected) << "assets/Missions holds files the generator does not make";
    std::filesystem::remove_all(temp);
}

// Each train gets the routes its difficulty gives, from two stations up to seven, every one a
// valid run of consecutive stations that stops at both ends, none repeating a length and first
// station, and the reversed ones marked.
TEST(MissionGeneratorTest, EveryTrainsRoutesFollowTheRules) {
    const std::vector<RouteFile> files = GenerateRouteFiles();
    std::map<std::string, std::vector<MissionConfig>> by_train;
    for (const RouteFile& file : files) {
        // "Missions/" is 9 characters long, so the train key is what lies between it and the last
        // slash. In "Missions/T/29.txt" the last slash is at 10, and 10 - 9 leaves the one
        // character "T".
        const std::string train = file.path.substr(9, file.path.rfind('/') - 9);
        auto& routes = by_train[train];
        // The number of routes gathered so far is the file number expected next, so each train's
        // files must come in the order 0, 1, 2 and so on without gaps.
        EXPECT_EQ(file.path, "Missions/" + train + "/" + std::to_string(routes.size()) + ".txt");
        EXPECT_EQ(file.text.find('\r'), std::string::npos);
        EXPECT_NE(file.text.back(), '\n');
        // File numbers start at 0 but the number handed to the parser starts at 1, so "0.txt" is
        // parsed as 1. The size is read before the push changes it.
        routes.push_back(ParseMissionConfig(file.text, static_cast<int32_t>(routes.size()) + 1));
    }
    for (const MissionTrain& train : kMissionTrains) {
        SCOPED_TRACE(std::string(train.key));
        const std::vector<MissionConfig>& routes = by_train[std::string(train.key)];
        ASSERT_EQ(static_cast<int32_t>(routes.size()), MissionRouteCount(train.difficulty));
        EXPECT_EQ(routes.front().StationCount, 2);
        EXPECT_EQ(routes.back().StationCount, 7);
        std::set<std::pair<size_t, int32_t>> starts;
        for (size_t i = 0; i < routes.size(); ++i) {
            const MissionConfig& route = routes[i];
            EXPECT_FALSE(RouteProblem(route)) << "route " << i;
            if (i > 0) {
                EXPECT_LE(routes[i - 1].StationCount, route.StationCount) << "sorted";
            }
            EXPECT_TRUE(route.StationEnabled.front() && route.StationEnabled.back());
            // Adding one less than the station count and taking the remainder steps back by one
            // without a negative operand: on a ring of 12, station 0 gives 11 % 12 = 11 and
            // station 5 gives 16 % 12 = 4.
            const int32_t step = route.IsInverted ? kMissionStationCount - 1 : 1;
            for (size_t p = 1; p < route.StationList.size(); ++p)
                EXPECT_EQ(route.StationList[p],
                          (route.StationList[p - 1] + step) % kMissionStationCount)
                    << "route " << i << " runs along the railway";
            // A reversed route is keyed by its last station, which is where the same stretch
            // begins when run forwards. So 3, 4, 5 and 5, 4, 3 both give the key (3 stations,
            // first 3), and a train may hold only one of them.
            const int32_t first =
                route.IsInverted ? route.StationList.back() : route.StationList.front();
            EXPECT_TRUE(starts.insert({route.StationList.size(), first}).second)
                << "route " << i << " repeats a length and first station";
        }
    }
}

// Before sorting, route k has k mod 6 + 2 stations; a two-station route draws no stop flag, so
// the draws after it are the same whatever the flags would have been.
TEST(MissionGeneratorTest, CreateMissionTakesItsLengthFromTheIndex) {
    const MissionTrain train{"T", "T", TrainDifficulty::medium, 42};
    MissionGenerator generator;
    // CreateMission is given an index and its result is read back from that slot, so the slots are
    // made first. Twelve routes run through the six lengths twice.
    generator.missions.resize(12);
    for (int32_t k = 0; k < 12; ++k) {
        generator.CreateMission(k, train);
        const MissionConfig& route = generator.missions[static_cast<size_t>(k)];
        EXPECT_EQ(route.StationCount, k % 6 + 2) << k;
        EXPECT_EQ(route.MissionNumber, k + 1);
        // The total counts the weight of every station in the list, both ends included.
        int32_t distance = 0;
        for (int32_t station : route.StationList)
            distance += kStationDistanceWeights[static_cast<size_t>(station)];
        EXPECT_EQ(route.TotalDistance, distance);
    }
    // Route 5 is the longest of the cycle, 5 % 6 + 2 = 7, while routes 0 and 6 both come out with
    // two stations, which are the two ends and so always stops.
    EXPECT_EQ(generator.missions[5].StationList.size(), 7u);
    EXPECT_EQ(generator.missions[0].StationEnabled, (std::vector<bool>{true, true}));
    EXPECT_EQ(generator.missions[6].StationEnabled, (std::vector<bool>{true, true}));

    // Among these twelve only routes 0 and 6 have two stations, so giving them the same first
    // station is enough to make 6 a duplicate. The second station is left as drawn.
    generator.missions[6].StationList[0] = generator.missions[0].StationList[0];
    EXPECT_TRUE(generator.CheckDuplicatedMission(6));
    // Moving the start on by one station removes the clash; the remainder takes station 11 round
    // to 0.
    generator.missions[6].StationList[0] = (generator.missions[0].StationList[0] + 1) % 12;
    EXPECT_FALSE(generator.CheckDuplicatedMission(6));
    EXPECT_FALSE(generator.CheckDuplicatedMission(0));
}

TEST(MissionGeneratorTest, SameSeedSameFilesAndAnotherSeedOthers) {
    // Runs a fresh generator with a single hard train, so nothing carries over between runs and
    // the seed is the only difference.
    auto generate = [](int32_t seed) {
        MissionGenerator generator;
        generator.trainList = {{"T", "T", TrainDifficulty::hard, seed}};
        generator.GenerateAllMissionsForAllTrains();
        return generator.files;
    };
    const auto first = generate(5);
    ASSERT_EQ(first.size(), 30u);
    EXPECT_EQ(first.back().path, "Missions/T/29.txt");
    // Only the texts are compared, because the paths depend on the train key and file number and
    // would match for any seed.
    std::vector<std::string> a, b, c;
    for (const auto& file : first)
        a.push_back(file.text);
    for (const auto& file : generate(5))
        b.push_back(file.text);
    for (const auto& file : generate(6))
        c.push_back(file.text);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

}  // namespace
