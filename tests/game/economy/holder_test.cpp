/*
 * Checks how the holder saves its cities, money and stocks to preferences and how it reads them
 * back. Preferences and stations belong to the fixture's setup, so calling StartHolder twice in
 * one test acts as closing and reopening the game. Some tests change the first holder and save it,
 * while others write the keys by hand before a holder exists, including broken values. The
 * expected results are the owned cities, their levels and stocks, the cash and the count of error
 * lines.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "game/economy/update_status_event.h"
#include "tests/game/economy/economy_fixture.h"
#include "toolkit/pref_keys.h"

namespace economy_testing {
namespace {

namespace prefs = engine::prefs;

std::vector<Cities> Owned(const MiniMapTrainManager& holder) {
    std::vector<Cities> owned;
    for (const City& c : holder.cities)
        owned.push_back(c.CityName());
    return owned;
}

TEST_F(EconomyTest, FreshStoreGivesNewYorkAndKansasCityAndFiveThousand) {
    MiniMapTrainManager& holder = StartHolder();
    EXPECT_TRUE(holder.IsRunning());
    EXPECT_EQ(holder.isNorthboundDirection, 1);
    EXPECT_EQ(Owned(holder), (std::vector<Cities>{Cities::New_York, Cities::Kansas_City}));
    for (const City& city : holder.cities)
        EXPECT_EQ(city.Level, 0);
    EXPECT_EQ(Cash(), 5000);
    EXPECT_EQ(prefs::GetString(keys::kEconomyFirstRun), "Corvane");
    EXPECT_EQ(ShownStages(Cities::New_York), (std::vector<int>{0}));
    EXPECT_EQ(ShownStages(Cities::Boston), (std::vector<int>{}));
}

TEST_F(EconomyTest, FirstRunCashIsSetOnlyOnce) {
    // Preferences start empty here, so this start grants the 5000; by the second start the
    // first-run value is already stored, and the 1234 must survive.
    StartHolder();
    MiniMapTrainManager::SetVirtualMoney(1234);
    StartHolder();
    EXPECT_EQ(Cash(), 1234);
}

TEST_F(EconomyTest, LoweringCashShowsTheRedNotice) {
    StartHolder();
    std::vector<std::string> texts;
    // The notice is static and the listener holds references to a local, so it is removed under
    // the same key before texts goes out of scope.
    MiniMapTrainManager::moneyNotice.Add(
        this, [&](const std::string& text, engine::Color color, int32_t seconds) {
            texts.push_back(text);
            EXPECT_EQ(color, engine::Color::red);
            EXPECT_EQ(seconds, 1);
        });
    // From 5000 down to 3800 announces $1200, the way back up announces nothing, and 5000 down to
    // 4999.5 announces $0.5 with its fraction.
    MiniMapTrainManager::SetVirtualMoney(3800);
    MiniMapTrainManager::SetVirtualMoney(5000);
    MiniMapTrainManager::SetVirtualMoney(4999.5f);
    MiniMapTrainManager::moneyNotice.Remove(this);
    EXPECT_EQ(texts, (std::vector<std::string>{"- $1200", "- $0.5"}));
    EXPECT_EQ(MiniMapTrainManager::VirtualMoney(), 4999.5f);
}

TEST_F(EconomyTest, LevelZeroCitySavesOnlyItsFirstStock) {
    MiniMapTrainManager& holder = StartHolder();
    holder.cities[0].Productions()[0]->SetCurrentCapacity(42.25f);
    holder.SaveState();
    EXPECT_EQ(prefs::GetInt(keys::kCityCount), 2);
    EXPECT_EQ(prefs::GetInt(keys::CityIdKey(0)), 0);
    EXPECT_EQ(prefs::GetInt(keys::CityIdKey(1)), 1);
    // CityStockKey takes the slot first and the city's index second: this is slot 0 of New York,
    // and the two keys expected to be absent are its slots 1 and 2, which are not saved at level
    // 0.
    EXPECT_EQ(prefs::GetFloat(keys::CityStockKey(0, 0)), 42.25f);
    EXPECT_TRUE(prefs::HasKey(keys::CityLevelKey(0)));
    EXPECT_FALSE(prefs::HasKey(keys::CityStockKey(1, 0)));
    EXPECT_FALSE(prefs::HasKey(keys::CityStockKey(2, 0)));
    EXPECT_EQ(prefs::GetString(keys::ProductionTimeKey("New_York", "Coal")), "2016-03-01 12:00:00");
    EXPECT_EQ(prefs::GetString(keys::ProductionTimeKey("Kansas_City", "Wood_Logs")),
              "2016-03-01 12:00:00");
}

TEST_F(EconomyTest, ThirdStationWritesKeysEndingInTwo) {
    MiniMapTrainManager& holder = StartHolder();
    holder.cities.emplace_back(Cities::Boston);
    holder.SaveState();
    EXPECT_EQ(prefs::GetInt(keys::kCityCount), 3);
    // The keys are spelled out here rather than built by the helpers, so a change to the stored
    // format, which would orphan existing saves, fails this test.
    EXPECT_EQ(prefs::GetInt("Corvane_Railmoor_2016-City-2"), 2);
    EXPECT_TRUE(prefs::HasKey("Corvane_Railmoor_2016-City-Level2"));
    EXPECT_EQ(prefs::GetInt("Corvane_Railmoor_2016-City-Level2"), 0);
    // The slot comes before the dash and the city's index after it.
    EXPECT_TRUE(prefs::HasKey("Corvane_Railmoor_2016-City-lvl0-2"));
    EXPECT_FALSE(prefs::HasKey("Corvane_Railmoor_2016-City-lvl1-2"));
    EXPECT_EQ(prefs::GetString("Corvane-Railmoor2016-Boston-Corn"), "2016-03-01 12:00:00");
}

TEST_F(EconomyTest, SavedCitiesComeBackWithLevelsAndStocks) {
    MiniMapTrainManager& first = StartHolder();
    first.cities.emplace_back(Cities::Las_Vegas);
    first.cities[1].LoadStatus(5, 0, 0, 0);  // Kansas City to level 5, saved on the way
    first.cities[1].Productions()[2]->SetCurrentCapacity(7.5f);
    first.cities[2].Productions()[0]->SetCurrentCapacity(3);
    first.SaveState();
    // The station objects outlive the first holder, so their level is cleared; the level 5 seen
    // below then has to come from the preferences.
    for (CitieManager* station : stations)
        station->cityLevel = 0;  // a new scene

    MiniMapTrainManager& second = StartHolder();
    EXPECT_EQ(Owned(second),
              (std::vector<Cities>{Cities::New_York, Cities::Kansas_City, Cities::Las_Vegas}));
    EXPECT_EQ(second.cities[1].Level, 5);
    EXPECT_EQ(second.cities[1].FilledProductionSlots(), 3);
    EXPECT_EQ(second.cities[1].Productions()[0]->CurrentCapacity, 0);
    EXPECT_EQ(second.cities[1].Productions()[2]->CurrentCapacity, 7.5);
    EXPECT_EQ(second.cities[2].Productions()[0]->CurrentCapacity, 3);
    EXPECT_EQ(ShownStages(Cities::Kansas_City), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(ShownStages(Cities::Las_Vegas), (std::vector<int>{0}));
}

TEST_F(EconomyTest, ThreeHoursClosedCreditThreeHoursAtTheFirstMarketUpdate) {
    MiniMapTrainManager& first = StartHolder();
    first.SaveState();
    hub->holder.reset();  // the game closes
    clock.now += 3h;
    MiniMapTrainManager& second = StartHolder();
    // Loading alone adds nothing: the elapsed hours are credited when the update runs, counted
    // from the time stored by SaveState.
    EXPECT_EQ(second.cities[0].Productions()[0]->CurrentCapacity, 0);
    UpdateStatusEvent::UpdateStatus();
    // New York makes Coal (k = 1) at 11 t/h, Kansas City Wood_Logs (k = 2) at 12 t/h.
    EXPECT_DOUBLE_EQ(second.cities[0].Productions()[0]->CurrentCapacity, 33);
    EXPECT_DOUBLE_EQ(second.cities[1].Productions()[0]->CurrentCapacity, 36);
}

// One spoiled store and its outcome. The field what also becomes the test's name, named is text
// the single error line must contain, and owned lists the cities left, in order. The field store
// is a plain function pointer, so the lambdas given to it cannot capture anything.
struct BadKey {
    const char* what;
    void (*store)();
    const char* named;
    std::vector<Cities> owned;
};

// The argument i is the position in the stored list, not the city: WriteCity(1, 2, 2) puts Boston,
// id 2, at position 1 with level 2.
void WriteCity(int32_t i, int32_t id, int32_t level) {
    prefs::SetInt(keys::CityIdKey(i), id);
    prefs::SetInt(keys::CityLevelKey(i), level);
}

// Two stored cities, New York at level 1 and Boston at level 2; each case spoils one key.
void StoreTwo() {
    prefs::SetInt(keys::kCityCount, 2);
    WriteCity(0, 0, 1);
    WriteCity(1, 2, 2);
}

class BadStoredKeyTest : public EconomyTest, public ::testing::WithParamInterface<BadKey> {};

// A bad city entry drops just that entry, and later ones still load: a bad id at position 0 leaves
// Boston. A bad count rejects the whole list and gives the two starting cities. Of two entries for
// one city the earlier one stays.
TEST_P(BadStoredKeyTest, IsIgnoredWithOneErrorLine) {
    StoreTwo();
    GetParam().store();
    engine::LogCapture log;
    MiniMapTrainManager& holder = StartHolder();
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains(GetParam().named)) << (log.Lines().empty() ? "" : log.Lines()[0].text);
    EXPECT_EQ(Owned(holder), GetParam().owned);
    EXPECT_TRUE(holder.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Store, BadStoredKeyTest,
    ::testing::Values(BadKey{"negative_count",
                             [] { prefs::SetInt(keys::kCityCount, -2); },
                             "city count -2 makes no sense",
                             {Cities::New_York, Cities::Kansas_City}},
                      BadKey{"unknown_city_id",
                             [] { prefs::SetInt(keys::CityIdKey(1), 12); },
                             "Stored city 1 has no known city id",
                             {Cities::New_York}},
                      BadKey{"negative_city_id",
                             [] { prefs::SetInt(keys::CityIdKey(0), -1); },
                             "Stored city 0 has no known city id",
                             {Cities::Boston}},
                      BadKey{"city_id_as_text",
                             [] { prefs::SetString(keys::CityIdKey(0), "Boston"); },
                             "Stored city 0 has no known city id",
                             {Cities::Boston}},
                      BadKey{"missing_city",
                             [] { prefs::SetInt(keys::kCityCount, 3); },
                             "Stored city 2 has no known city id",
                             {Cities::New_York, Cities::Boston}},
                      BadKey{"city_twice",
                             [] { WriteCity(1, 0, 4); },
                             "Stored city 1 (New_York) is owned already",
                             {Cities::New_York}},
                      BadKey{"level_above_ten",
                             [] { prefs::SetInt(keys::CityLevelKey(1), 11); },
                             "Stored city 1 (Boston) has no level from 0 to 10",
                             {Cities::New_York}},
                      BadKey{"negative_level",
                             [] { prefs::SetInt(keys::CityLevelKey(0), -1); },
                             "Stored city 0 (New_York) has no level from 0 to 10",
                             {Cities::Boston}},
                      BadKey{"count_above_twelve",
                             [] { prefs::SetInt(keys::kCityCount, 13); },
                             "city count 13 makes no sense",
                             {Cities::New_York, Cities::Kansas_City}}),
    [](const ::testing::TestParamInfo<BadKey>& param_info) {
        // gtest accepts letters, digits and underscores in this name, and each name must be unique
        // within the suite.
        return std::string(param_info.param.what);
    });

TEST_F(EconomyTest, StockThatIsNoNumberIsIgnoredAndTheCityKept) {
    StoreTwo();
    // The slot is the first argument: the text goes to New York's slot 1, NaN to Boston's slot 0
    // and -4 to Boston's slot 1. Slot 1 is in use for both because their levels are 1 and 2.
    prefs::SetFloat(keys::CityStockKey(0, 0), 12);
    prefs::SetString(keys::CityStockKey(1, 0), "lots");
    prefs::SetFloat(keys::CityStockKey(0, 1), std::numeric_limits<float>::quiet_NaN());
    prefs::SetFloat(keys::CityStockKey(1, 1), -4);
    engine::LogCapture log;
    MiniMapTrainManager& holder = StartHolder();
    EXPECT_EQ(log.ErrorCount(), 3);
    EXPECT_EQ(log.Count("New_York) has a stock in slot 1 that is no number"), 1);
    EXPECT_EQ(log.Count("Boston) has a stock in slot 0 that is no number"), 1);
    EXPECT_EQ(log.Count("Boston) has a stock in slot 1 that is no number"), 1);
    // Stops here on a wrong size, since the lines below index both cities.
    ASSERT_EQ(holder.cities.size(), 2u);
    EXPECT_EQ(holder.cities[0].Productions()[0]->CurrentCapacity, 12);
    EXPECT_EQ(holder.cities[0].Productions()[1]->CurrentCapacity, 0);
    EXPECT_EQ(holder.cities[1].Productions()[0]->CurrentCapacity, 0);
    EXPECT_EQ(holder.cities[1].Productions()[1]->CurrentCapacity, 0);
}

}  // namespace
}  // namespace economy_testing
