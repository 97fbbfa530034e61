// An arrival is one player action: every key it writes reaches the store file in one commit, so a
// kill right after it finds the station and the fuel of that arrival together.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "game/track/station_arrival.h"
#include "tests/game/menus/free_play_fixture.h"

namespace menus_testing {
namespace {

namespace fs = std::filesystem;

constexpr int kBoston = 2;  // index in kStations

class ArrivalCommitTest : public FreePlayTest {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("railmoor-arrival-" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    // A game on the store file, on the road after its first departure.
    void StartOnTheRoad() {
        engine::prefs::Open(dir / "prefs.sqlite");
        StartScene();
        Settle();
        TapDepart();
        Frames(106);
        LeaveStation();
        ASSERT_FALSE(hub->isInStation);
    }
    void TearDown() override {
        engine::prefs::OpenInMemory();
        fs::remove_all(dir);
    }

    fs::path dir;
};

TEST_F(ArrivalCommitTest, AnArrivalWithAFullOrPartTankIsOneCommit) {
    StartOnTheRoad();
    for (const float tank : {10.0f, 4.0f}) {
        SCOPED_TRACE("fuel before the arrival " + std::to_string(tank));
        NuvTools::Billing()->SetCurrencyAmount(NuvInAppsCurrencyName::FUEL, tank);
        const int64_t before = engine::prefs::CommitCount();
        ArriveAt(kBoston);
        ASSERT_TRUE(hub->isInStation);
        EXPECT_EQ(engine::prefs::CommitCount(), before + 1);
        EXPECT_FLOAT_EQ(Fuel(), std::min(tank + 1, ButtonFuel::kMaxFuel));
        Settle();
        TapDepart();
        Frames(106);
    }
}

// The whole game runs in the child, so the file has one user only.
TEST_F(ArrivalCommitTest, AKillRightAfterTheArrivalKeepsItsStationAndFuel) {
    const pid_t pid = fork();
    if (pid == 0) {
        engine::log::SetStderrEnabled(false);
        StartOnTheRoad();
        NuvTools::Billing()->SetCurrencyAmount(NuvInAppsCurrencyName::FUEL, 4);
        ArriveAt(kBoston);
        raise(SIGKILL);
    }
    ASSERT_GT(pid, 0);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // What a game started now would find: the file as the killed process left it.
    engine::prefs::Open(dir / "prefs.sqlite");
    EXPECT_EQ(engine::prefs::GetString(keys::kLastStation), "Boston");
    EXPECT_FLOAT_EQ(Fuel(), 5);
}

}  // namespace
}  // namespace menus_testing
