// A mission train's routes and its saved progress: the packaged routes, missing files, stored
// indices out of range, stepping past either end, unlocking and completing.
#include "game/missions/train_config.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/prefs/preferences.h"
#include "engine/resources/resources.h"
#include "game/data/mission_trains.h"
#include "game/missions/mission_progress.h"
#include "game/missions/tutorial_manager.h"
#include "toolkit/pref_keys.h"

namespace railmoor {
namespace {

// Names the game object that Train creates as well as the progress looked up below. The component
// gets a different trainName, so its stored index and unlocks follow the object's name, not the
// shown one.
constexpr const char* kKey = "TEST";

// Builds a playable two-station route in the packaged text format. The second station is the next
// index modulo 12, so Route(3) lists 3,4 and Route(11) lists 11,0.
std::string Route(int first) {
    return "StationsCount,2\nTotalDistance,0\nStationsList," + std::to_string(first) + "," +
           std::to_string((first + 1) % 12) + ",\nStationsEnabled,1,1,\nInvertedTrack,0,";
}

// The store and the registered texts belong to the process, not to a test, so the constructor
// starts them fresh and the destructor undoes them. The runtime is a member: it exists before the
// constructor body and is torn down after the destructor body.
class TrainConfigTest : public ::testing::Test {
  protected:
    // On a store file, so its commits are counted.
    TrainConfigTest() {
        // Clears what an earlier run under the same process id may have left, so the store opens
        // without old progress.
        std::filesystem::remove_all(dir);
        engine::prefs::Open(dir / "prefs.sqlite");
    }
    ~TrainConfigTest() override {
        // Moves the preferences off the file before its folder is deleted.
        engine::prefs::OpenInMemory();
        std::filesystem::remove_all(dir);
        // Takes back the route texts that tests registered for kKey. Their numbers stay below 10
        // here, so 30 leaves room.
        for (int n = 0; n < 30; ++n)
            engine::Resources::UnregisterText(MissionRoutePath(kKey, n));
        // A missing route is logged once and then remembered; forgetting it lets the next test see
        // its own line.
        engine::Resources::ForgetFailures();
    }

    // A train of `key` whose first `files` route files exist.
    TrainConfig& Train(int files, TrainDifficulty difficulty = TrainDifficulty::easy,
                       const std::string& key = kKey) {
        // Only numbers below `files` are written, so a text that a test registered under a higher
        // number stays as it is.
        for (int n = 0; n < files; ++n)
            engine::Resources::RegisterText(MissionRoutePath(key, n), Route(n % 12));
        auto* train = engine::CreateGameObject(key)->AddComponent<TrainConfig>();
        train->trainName = "Test train";
        train->trainDifficulty = difficulty;
        return *train;
    }

    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("railmoor-train-config-" + std::to_string(::getpid()));
    engine::Runtime runtime;
};

// One capture spans the whole loop, so a single unreadable route in one train fails the final
// count.
TEST_F(TrainConfigTest, ThePackagedRoutesOfEveryTrainRead) {
    engine::LogCapture log;
    for (const MissionTrain& train : kMissionTrains) {
        auto* config =
            engine::CreateGameObject(std::string(train.key))->AddComponent<TrainConfig>();
        // Configure fills in the train before the frame runs its start, the order in which the
        // component needs them.
        config->Configure(train);
        runtime.Frame(0);
        ASSERT_EQ(config->RouteCount(), MissionRouteCount(train.difficulty)) << train.key;
        ASSERT_TRUE(config->GetActualMission());
        EXPECT_EQ(config->GetActualMission()->MissionNumber, 1);
        EXPECT_TRUE(config->CheckIfActualMissionIsUnlocked()) << "route 0 is open from the start";
    }
    EXPECT_EQ(log.ErrorCount(), 0);
}

// No frame is run here, so the first GetActualMission has to read the files itself. Indices count
// from 0 and MissionNumber from 1: entry 3 comes from Route(3), holds stations 3 and 4 and is
// number 4.
TEST_F(TrainConfigTest, RoutesAreReadOnTheFirstCallWhateverOrderComponentsStartIn) {
    TrainConfig& train = Train(10);
    ASSERT_TRUE(train.GetActualMission()) << "before the train's own start";
    EXPECT_EQ(train.RouteCount(), 10);
    EXPECT_EQ(train.missions[3].StationList, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(train.missions[3].MissionNumber, 4);
}

// Files 0 to 3 exist, so reading stops at number 4, the one the line names. RouteCount has already
// read them once when LoadAllMissions reads again, and the second failure adds no line.
TEST_F(TrainConfigTest, AMissingFileEndsTheReadingWithOneLine) {
    engine::LogCapture log;
    TrainConfig& train = Train(4, TrainDifficulty::medium);
    EXPECT_EQ(train.RouteCount(), 4);
    train.LoadAllMissions();
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("Missions/TEST/4"));
}

// All ten files exist, so the blank name alone empties the list. The getters then return null, and
// the unlock check has to answer false without a route to look at.
TEST_F(TrainConfigTest, ABlankNameHasNoRoutesAndNothingToShowOrStart) {
    TrainConfig& train = Train(10);
    train.trainName = "  ";
    train.LoadAllMissions();
    EXPECT_EQ(train.RouteCount(), 0);
    EXPECT_FALSE(train.GetActualMission());
    EXPECT_FALSE(train.GetNextMission());
    EXPECT_FALSE(train.GetPreviousMission());
    EXPECT_FALSE(train.CheckIfActualMissionIsUnlocked());
}

// With ten routes, 25 falls back to index 9 (number 10) and -3 to index 0 (number 1).
// GetActualMission is called twice but logs once, because the first call writes the corrected
// index back to the store.
TEST_F(TrainConfigTest, AStoredIndexOutOfRangeFallsBackOnceWithOneLine) {
    for (int stored : {25, -3}) {
        SCOPED_TRACE(stored);
        engine::prefs::SetInt(keys::MissionCurrentKey(kKey), stored);
        engine::LogCapture log;
        TrainConfig& train = Train(10);
        ASSERT_TRUE(train.GetActualMission());
        EXPECT_EQ(train.GetActualMission()->MissionNumber, stored > 0 ? 10 : 1);
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_EQ(missions::StoredRouteIndex(kKey), stored > 0 ? 9 : 0) << "repaired";
        // Both passes use the same object name, so the first train is removed, and a frame run,
        // before the second is created.
        engine::Destroy(&train.gameObject());
        runtime.Frame(0);
    }
}

// Stepping back from index 0 stays there. Of the twelve steps forward, nine reach index 9 and the
// other three leave it unchanged.
TEST_F(TrainConfigTest, TheArrowsStopAtBothEndsAndStoreTheIndex) {
    TrainConfig& train = Train(10);
    EXPECT_EQ(train.GetPreviousMission()->MissionNumber, 1);
    EXPECT_EQ(missions::StoredRouteIndex(kKey), 0);
    for (int i = 0; i < 12; ++i)
        train.GetNextMission();
    EXPECT_EQ(train.GetActualMission()->MissionNumber, 10);
    EXPECT_EQ(missions::StoredRouteIndex(kKey), 9);
    const int64_t commits = engine::prefs::CommitCount();
    EXPECT_EQ(train.GetPreviousMission()->MissionNumber, 9);
    EXPECT_EQ(engine::prefs::CommitCount(), commits + 1) << "each step is written to disk";
}

// Four route files are laid out by hand: 0 and 1 from Train, 2 with empty station lines and 3
// playable again. The count of 4 shows that the empty one does not end the reading as a missing
// file would, so route 3 keeps its number.
TEST_F(TrainConfigTest, OnlyUnlockedPlayableRoutesCanStart) {
    engine::Resources::RegisterText(MissionRoutePath(kKey, 2),
                                    "StationsCount,2\nTotalDistance,0\nStationsList,\n"
                                    "StationsEnabled,\nInvertedTrack,0,");
    // Files 2 and 3 lie outside what Train writes, so the list is read again once file 3 is
    // registered.
    TrainConfig& train = Train(2);
    engine::Resources::RegisterText(MissionRoutePath(kKey, 3), Route(3));
    train.LoadAllMissions();
    EXPECT_TRUE(train.CheckIfActualMissionIsUnlocked());
    train.GetNextMission();
    EXPECT_FALSE(train.CheckIfActualMissionIsUnlocked());
    train.UnlockMission(1);
    EXPECT_TRUE(train.CheckIfActualMissionIsUnlocked());
    train.GetNextMission();
    train.UnlockMission(2);
    EXPECT_FALSE(train.CheckIfActualMissionIsUnlocked()) << "an empty station line never plays";
    EXPECT_EQ(train.RouteCount(), 4) << "a route that cannot be played still keeps its number";
}

// Completing index 1 of ten unlocks index 2 and makes it current, hence number 3. Completing index
// 9 has no successor: no key for index 10 appears and the current index stays at 2.
TEST_F(TrainConfigTest, StartingAndCompletingARoute) {
    TrainConfig& train = Train(10);
    train.GetNextMission();
    train.StartActualMission();
    ASSERT_TRUE(missions::ReadStartedRoute());
    EXPECT_EQ(missions::ReadStartedRoute()->trainKey, kKey);
    EXPECT_EQ(missions::ReadStartedRoute()->index, 1);

    // Taken after the start, whose own writes must not count towards the completion.
    const int64_t commits = engine::prefs::CommitCount();
    missions::CompleteRoute(kKey, 1, train.RouteCount());
    EXPECT_EQ(engine::prefs::CommitCount(), commits + 1) << "one commit for the whole completion";
    EXPECT_TRUE(missions::IsRouteUnlocked(kKey, 2));
    EXPECT_EQ(train.GetActualMission()->MissionNumber, 3);

    missions::CompleteRoute(kKey, 9, train.RouteCount());
    EXPECT_FALSE(engine::prefs::HasKey(keys::MissionUnlockedKey(kKey, 10)))
        << "the last route unlocks nothing";
    EXPECT_EQ(missions::StoredRouteIndex(kKey), 2);
}

// Route 0 counts as unlocked without any stored key; the later ones need one.
TEST_F(TrainConfigTest, NoStartedRouteInAFreshStore) {
    EXPECT_FALSE(missions::ReadStartedRoute());
    EXPECT_FALSE(missions::IsRouteUnlocked(kKey, 1));
    EXPECT_TRUE(missions::IsRouteUnlocked(kKey, 0));
}

}  // namespace
}  // namespace railmoor

namespace railmoor {
namespace {

// No frame is run, so the step must be there as soon as AddComponent returns.
TEST(TutorialManagerTest, WakesWithItsOneGreetingStep) {
    engine::Runtime runtime;
    auto* tutorial = engine::CreateGameObject("Tutorial")->AddComponent<TutorialManager>();
    ASSERT_EQ(tutorial->steps().size(), 1u);
    EXPECT_EQ(tutorial->steps()[0].text, "Oi");
    EXPECT_FLOAT_EQ(tutorial->steps()[0].delay, 12);
}

}  // namespace
}  // namespace railmoor
