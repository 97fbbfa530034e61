/*
 * Seeds a convoy with two empty wagons and two cities that buy each other's goods, lets the
 * trading autopilot drive three legs, and audits the printed lines. A running cash figure is
 * carried from line to line through loads, deliveries and purchases, and must end at the amount in
 * the stored wallet. The order of the first trades and the pay for a full wagon are checked as
 * well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "content/free_play/autopilot_session.h"
#include "engine/core/log.h"
#include "game/economy/balancing_tables.h"
#include "game/economy/convoy_manager.h"
#include "game/economy/mini_map_train_manager.h"
#include "game_fixture.h"
#include "toolkit/pref_keys.h"

namespace free_play_testing {
namespace {

using M = Wagon::WagonModels;

// A saved game whose LS08 has a products wagon and a corn wagon, with New York (making
// products, buying corn) and Kansas City (making corn, buying products) at level 1.
void SeedTradingGame(float newYorkProducts) {
    ConvoyManager convoys;
    // Both wagons start with 0 aboard, so whatever is delivered has to be loaded during the run.
    convoys.SelectedTrain().WagonAttachedList = {Wagon(M::Products_Wagon, 0),
                                                 Wagon(M::Corn_Wagon, 0)};
    engine::prefs::SetString(keys::kConvoyManager, convoys.ToJson());
    engine::prefs::SetInt(keys::kCityCount, 2);
    for (Cities city : {Cities::New_York, Cities::Kansas_City}) {
        // The enum value serves as both list index and city id, which fits a count of 2 as long as
        // the two cities are 0 and 1.
        const auto i = static_cast<int32_t>(city);
        engine::prefs::SetInt(keys::CityIdKey(i), i);
        engine::prefs::SetInt(keys::CityLevelKey(i), 1);
    }
    engine::prefs::SetFloat(keys::CityStockKey(0, 0), newYorkProducts);
    // A game with upgraded stations has seen the first upgrade's message.
    engine::prefs::SetInt(keys::AchievementKey(keys::kAchievementUpgrade), 1);
}

// "buy wagon Coal_Wagon for 1200 cash=3800", "buy station Winnipeg for 25000 cash=1200",
// "upgrade New_York to 3 for 4000 cash=900".
const std::regex kSpending(
    R"((buy wagon \w+|buy station \w+|upgrade \w+ to \d+) for (\d+) cash=(-?\d+))");

std::vector<std::string> Lines(const std::string& text) {
    // Splitting by getline adds no empty entry for a final newline, so back() is the last printed
    // line. Empty text gives an empty list, which the caller must rule out before using back().
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

TEST_F(GameTest, TheTradingAutopilotLoadsAndDeliversAndItsCashAddsUp) {
    SeedTradingGame(150);
    engine::SceneManager::LoadScene(kStartSceneIndex);
    std::ostringstream out;
    AutopilotSession session{3, "", 1800, {}};
    session.trade = true;
    // Capturing starts after the scene has loaded, so the error count covers the autopilot's run
    // alone.
    engine::LogCapture log;
    ASSERT_EQ(RunAutopilot(runtime, session, out), 0) << out.str();
    EXPECT_EQ(log.ErrorCount(), 0);
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "done 3 legs");

    const std::regex load(R"(load (\w+) (\d+) at (\w+) cash=(-?\d+))");
    const std::regex deliver(R"(deliver (\w+) (\d+) at (\w+) \+(\d+) cash=(-?\d+))");
    std::vector<std::string> trades;
    // The seed writes no cash, so this is the starting amount of the game itself.
    long long cash = 5000;
    int deliveries = 0;
    for (const std::string& line : lines) {
        std::smatch m;
        if (std::regex_match(line, m, load)) {
            EXPECT_EQ(std::stoll(m[4]), cash) << "loading pays nothing: " << line;
            // The tonnage is dropped so that the order of trades can be compared without fixing
            // the amounts.
            trades.push_back("load " + m[1].str() + " at " + m[3].str());
        } else if (std::regex_match(line, m, deliver)) {
            const long long gain = std::stoll(m[4]);
            EXPECT_EQ(std::stoll(m[5]), cash + gain) << line;
            cash += gain;
            ++deliveries;
            trades.push_back("deliver " + m[1].str() + " at " + m[3].str());
        } else if (std::regex_match(line, m, kSpending)) {
            // What the trading autopilot spends comes off the same cash.
            const long long price = std::stoll(m[2]);
            // A purchase between two trades has to be followed too, or the cash of the next trade
            // line would no longer agree.
            EXPECT_EQ(std::stoll(m[3]), cash - price) << line;
            cash -= price;
        }
    }
    // Must stop the test when it fails, since entries 1 and 2 are read below.
    ASSERT_GE(trades.size(), 3u) << out.str();
    // Of the 150 in stock the wagon takes 100, and this happens before the first departure.
    EXPECT_EQ(lines[0], "load Products 100 at New_York cash=5000");
    EXPECT_EQ(trades[1], "deliver Products at Kansas_City");
    EXPECT_EQ(trades[2], "load Corn at Kansas_City");
    // 100 t of products at Kansas City's level-1 price per ton.
    const int32_t fullWagon =
        MiniMapTrainManager::LevelUpgradeDelivery[1][static_cast<size_t>(M::Products_Wagon)];
    // The table entry is taken as the gain for the whole load. Adding it straight to 5000 also
    // requires that nothing was bought before this delivery.
    EXPECT_NE(out.str().find("deliver Products 100 at Kansas_City +" + std::to_string(fullWagon) +
                             " cash=" + std::to_string(5000 + fullWagon)),
              std::string::npos)
        << out.str();
    EXPECT_GE(deliveries, 1);
    EXPECT_EQ(static_cast<long long>(std::trunc(engine::prefs::GetFloat(keys::WalletKey("CASH")))),
              cash)
        << "the store holds the cash of the last line";
}

}  // namespace
}  // namespace free_play_testing
