/*
 * Runs the trading autopilot on seeded saves and checks what it buys and upgrades. The seed is
 * written to the prefs first, then the scene is loaded and the autopilot drives its legs, printing
 * a line per event. Those lines are replayed into a Spending total, checking the cash on the way,
 * and the total is then compared with what the prefs hold. The last test skips the run and asks
 * directly which station comes next for a given running direction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "content/free_play/autopilot_session.h"
#include "engine/core/log.h"
#include "game/economy/convoy_manager.h"
#include "game/economy/mini_map_train_manager.h"
#include "game/menus/autopilot_buying.h"
#include "game_fixture.h"
#include "toolkit/nuv_build_config.h"
#include "toolkit/pref_keys.h"

namespace free_play_testing {
namespace {

// A game with no wagons yet, New York at level 0 and Kansas City at `kansasLevel` (from 1 on
// it buys New York's products), and the cash for a little of everything.
void SeedRichGame(float cash, int32_t kansasLevel = 1) {
    engine::prefs::SetInt(keys::kCityCount, 2);
    const Cities owned[] = {Cities::New_York, Cities::Kansas_City};
    for (int32_t i = 0; i < 2; ++i) {
        engine::prefs::SetInt(keys::CityIdKey(i), static_cast<int32_t>(owned[i]));
        engine::prefs::SetInt(keys::CityLevelKey(i),
                              owned[i] == Cities::Kansas_City ? kansasLevel : 0);
    }
    engine::prefs::SetString(keys::kEconomyFirstRun, keys::kEconomyFirstRunDone);
    // The replay counts from this same amount, so a test passes one figure to both SeedRichGame
    // and Follow.
    engine::prefs::SetFloat(keys::WalletKey("CASH"), cash);
    engine::prefs::SetFloat(keys::WalletKey("FUEL"), 10);
    // A game with an upgraded station has seen the first upgrade's message.
    engine::prefs::SetInt(keys::AchievementKey(keys::kAchievementUpgrade), 1);
    engine::prefs::SetInt(keys::StartAmountsKey(NuvBuildConfig::BUILD_VERSION), 1);
}

struct Spending {
    long long cash = 0;
    int wagons = 0;
    std::vector<std::string> stations;
    std::map<std::string, int> levels;  // as the player sees them
};

// Follow checks the printed lines against each other and ExpectStored checks them against the
// prefs, so a run that prints one thing and saves another fails in the second.
class BuyingAutopilotTest : public GameTest {
  protected:
    // Reads the run's lines, checking that every cash figure follows from the one before.
    static Spending Follow(const std::string& out, long long cash) {
        // The patterns must match a whole line, so departures, arrivals and the closing line match
        // none of them and are skipped.
        const std::regex buy(R"(buy (wagon|station) (\w+) for (\d+) cash=(-?\d+))");
        const std::regex upgrade(R"(upgrade (\w+) to (\d+) for (\d+) cash=(-?\d+))");
        const std::regex deliver(R"(deliver \w+ \d+ at \w+ \+(\d+) cash=(-?\d+))");
        const std::regex load(R"(load \w+ \d+ at \w+ cash=(-?\d+))");
        Spending spent;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);) {
            std::smatch m;
            if (std::regex_match(line, m, buy)) {
                // With 20000 in hand, a price of 1200 must be followed by cash=18800. The running
                // figure comes from the prices, not from the printed cash.
                cash -= std::stoll(m[3]);
                EXPECT_EQ(std::stoll(m[4]), cash) << line;
                if (m[1] == "wagon")
                    ++spent.wagons;
                else
                    spent.stations.push_back(m[2]);
            } else if (std::regex_match(line, m, upgrade)) {
                cash -= std::stoll(m[3]);
                EXPECT_EQ(std::stoll(m[4]), cash) << line;
                // A later upgrade of the same city overwrites the earlier one, leaving the last
                // level reached, which is the one the store should hold.
                spent.levels[m[1]] = std::stoi(m[2]);
            } else if (std::regex_match(line, m, deliver)) {
                cash += std::stoll(m[1]);
                EXPECT_EQ(std::stoll(m[2]), cash) << line;
            } else if (std::regex_match(line, m, load)) {
                EXPECT_EQ(std::stoll(m[1]), cash) << line;
            }
        }
        spent.cash = cash;
        return spent;
    }
    // The store holds what the lines say.
    static void ExpectStored(const Spending& spent) {
        // The wallet is a float while the lines print whole numbers, so the fraction is cut off
        // before comparing.
        EXPECT_EQ(
            static_cast<long long>(std::trunc(engine::prefs::GetFloat(keys::WalletKey("CASH")))),
            spent.cash);
        // Stored levels count from 0 and printed ones from 1, hence the + 1: a stored 1 is
        // compared as 2.
        std::map<std::string, int> stored;
        for (int32_t i = 0; i < engine::prefs::GetInt(keys::kCityCount); ++i)
            stored[ToString(static_cast<Cities>(engine::prefs::GetInt(keys::CityIdKey(i))))] =
                engine::prefs::GetInt(keys::CityLevelKey(i)) + 1;
        for (const std::string& city : spent.stations)
            EXPECT_EQ(stored.count(city), 1u) << city;
        // A city missing from the store reads as 0 here, which differs from the level an upgrade
        // printed.
        for (const auto& [city, level] : spent.levels)
            EXPECT_EQ(stored[city], level) << city;
        auto convoys = ConvoyManager::FromJson(engine::prefs::GetString(keys::kConvoyManager));
        ASSERT_TRUE(convoys.has_value());
        int32_t owned = 0;
        // Model 0 is left out of the sum. The total equals the wagons bought just because the
        // seeded game starts with none.
        for (int32_t m = 1; m < EnumCount<Wagon::WagonModels>(); ++m)
            owned += convoys->WagonsOwned(static_cast<Wagon::WagonModels>(m));
        EXPECT_EQ(owned, spent.wagons);
    }

    std::string Run(int legs) {
        engine::SceneManager::LoadScene(kStartSceneIndex);
        AutopilotSession session{legs, "", 1800, {}};
        session.trade = true;
        std::ostringstream out;
        // EXPECT rather than ASSERT, because an ASSERT cannot return from a function that has a
        // result.
        EXPECT_EQ(RunAutopilot(runtime, session, out), 0) << out.str();
        return out.str();
    }
};

TEST_F(BuyingAutopilotTest, ItBuysAWagonForACargoWithABuyerAndTheNextStation) {
    SeedRichGame(20000);
    engine::LogCapture log;
    const std::string out = Run(2);
    EXPECT_EQ(log.ErrorCount(), 0) << out;
    const Spending spent = Follow(out, 20000);
    EXPECT_GE(spent.wagons, 1) << out;
    EXPECT_NE(out.find("buy wagon Products_Wagon for"), std::string::npos) << out;
    ASSERT_EQ(spent.stations.size(), 1u) << out;
    EXPECT_EQ(spent.stations[0], "Las_Vegas") << "the next station along the line";
    ExpectStored(spent);
}

TEST_F(BuyingAutopilotTest, ItUpgradesAStationThatPaysBackWithinAFewLegs) {
    // Kansas City starts at level 0 here, so the run has its first upgrade still to make.
    SeedRichGame(20000, 0);
    const std::string out = Run(2);
    const Spending spent = Follow(out, 20000);
    ASSERT_EQ(spent.levels.count("Kansas_City"), 1u) << out;
    EXPECT_EQ(spent.levels.at("Kansas_City"), 2) << "level 1, seen as 2";
    ExpectStored(spent);
}

TEST_F(BuyingAutopilotTest, TheNextStationToBuyFollowsTheRunningDirection) {
    StartGame();
    VortTrainEngine& locomotive = *engine::FindObjectOfType<MenuController>()->Locomotive();
    ASSERT_EQ(locomotive.movementDirection, -1);
    EXPECT_EQ(AutopilotBuying::NextStationToBuy(locomotive), Cities::Las_Vegas)
        << "New York, Kansas City, then Las Vegas the way the convoy faces";
    // Turning the field on the same locomotive is enough to change the answer: the other neighbour
    // of the owned pair comes up, with no run or reload between the two calls.
    locomotive.movementDirection = 1;
    EXPECT_EQ(AutopilotBuying::NextStationToBuy(locomotive), Cities::Boston);
}

}  // namespace
}  // namespace free_play_testing
