/*
 * Follows a City from its starting slots through upgrades, purchases and loading, and checks the
 * amounts against the formulas of the test table. CityTest starts the holder first, so the static
 * tables are filled before a test builds a City. Some tests use the holder's own city, others
 * build a second City for the same place; both share that place's station, whose level therefore
 * counts the upgrades of both. Prices, rates and limits come from the table row of the city's
 * level and change with each upgrade.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "tests/game/economy/economy_fixture.h"
#include "toolkit/pref_keys.h"

namespace economy_testing {
namespace {

using Model = Wagon::WagonModels;
using Cargo = Wagon::CargoType;

class CityTest : public EconomyTest {
  protected:
    void SetUp() override { StartHolder(); }
    MiniMapTrainManager& holder() { return *hub->holder; }
};

// An empty slot becomes Model::Empty, so a model's index in the result is its slot number.
std::vector<Model> DeliveryModels(const City& city) {
    std::vector<Model> models;
    for (const auto& d : city.Deliverys())
        models.push_back(d ? d->WagonCargo : Model::Empty);
    return models;
}

TEST_F(CityTest, NewCityHasOneProductionAndFivePassengerDeliveries) {
    City city(Cities::Boston);
    EXPECT_EQ(city.Level, 0);
    // The five starting deliveries leave this at 1; a Delivery added later raises it by one.
    EXPECT_EQ(city.deliveryLevel, 1);
    EXPECT_EQ(city.FilledProductionSlots(), 1);
    const Production& first = *city.Productions()[0];
    EXPECT_EQ(first.Cargo, Cargo::Corn);  // 1 + (2 + 0) % 10 = 3
    EXPECT_EQ(first.CurrentCapacity, 0);
    EXPECT_EQ(first.MaximumCapacity, 103);      // 100 * 1 + 3
    EXPECT_EQ(first.ProductionTonPerHour, 13);  // 10 * 1 + 3
    EXPECT_EQ(DeliveryModels(city),
              (std::vector<Model>{Model::People_20, Model::People_35, Model::People_50,
                                  Model::People_70, Model::People_100, Model::Empty, Model::Empty,
                                  Model::Empty, Model::Empty}));
    EXPECT_EQ(city.citieManager, &Station(Cities::Boston));
    EXPECT_EQ(ShownStages(Cities::Boston), (std::vector<int>{0}));
}

TEST_F(CityTest, PricePerTonDividesTheFullWagonPrice) {
    // Row 0 is the one to change, because the cities built below are new and stand at level 0.
    MiniMapTrainManager::LevelUpgradeDelivery[0][static_cast<std::size_t>(Model::People_35)] = 700;
    MiniMapTrainManager::LevelUpgradeDelivery[0][static_cast<std::size_t>(Model::Coal_Wagon)] = 900;
    struct Case {
        Model model;
        float divisor, price_per_ton;
    };
    // Level 0 prices 100 * m except the two set above.
    for (Case c : {Case{Model::People_20, 20, 5}, Case{Model::People_35, 35, 20},
                   Case{Model::People_50, 50, 6}, Case{Model::People_70, 70, 400.0f / 70},
                   Case{Model::People_100, 100, 5}, Case{Model::Coal_Wagon, 100, 9},
                   Case{Model::Gold_Wagon, 100, 15}}) {
        // A fresh city for each case, so deliveryLevel starts from 1 again and ends at 2.
        City city(Cities::Denver);
        Delivery delivery(c.model, city);
        // Passenger models divide by the number in their name, the two freight models here by 100:
        // 700 / 35 = 20 and 900 / 100 = 9.
        EXPECT_EQ(delivery.DivFactor(), c.divisor) << ToString(c.model);
        EXPECT_FLOAT_EQ(delivery.PricePerTon, c.price_per_ton) << ToString(c.model);
        EXPECT_EQ(delivery.Cargo, Wagon::WagonToCargo(c.model));
        EXPECT_EQ(city.deliveryLevel, 2) << "each delivery counts itself";
    }
    City city(Cities::Denver);
    // With a divisor of 0 the price must still come out as 0, not as the result of dividing by it.
    EXPECT_EQ(Delivery(Model::Empty, city).DivFactor(), 0);
    EXPECT_EQ(Delivery(Model::Empty, city).PricePerTon, 0);
}

TEST_F(CityTest, UpgradesFromZeroToSevenUnlockSlotsInOrder) {
    City city(Cities::Kansas_City);  // a second Kansas City object, apart from the holder's
    auto deliveries_filled = [&] {
        int n = 0;
        for (const auto& d : city.Deliverys())
            n += d ? 1 : 0;
        return n;
    };
    // New level -> productions and deliveries filled after it.
    const std::vector<std::pair<int, int>> expected{{2, 6}, {2, 6}, {2, 7}, {2, 7},
                                                    {3, 8}, {3, 8}, {3, 9}};
    // Deliveries are added at levels 1, 3, 5 and 7 and productions at 1 and 5; the even levels
    // change amounts but fill no slot.
    for (int level = 1; level <= 7; ++level) {
        city.Upgrade();
        EXPECT_EQ(city.Level, level);
        EXPECT_EQ(city.FilledProductionSlots(), expected[static_cast<std::size_t>(level - 1)].first)
            << level;
        EXPECT_EQ(deliveries_filled(), expected[static_cast<std::size_t>(level - 1)].second)
            << level;
    }
    EXPECT_EQ(city.deliveryLevel, 5);
    // The first five slots carry passengers, so table row 1 fills slot 5 and row 4 fills slot 8.
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(city.Deliverys()[static_cast<std::size_t>(4 + row)]->WagonCargo,
                  DeliveryModel(row, Cities::Kansas_City))
            << row;
    EXPECT_EQ(city.Productions()[1]->Cargo, ProducedCargo(1, Cities::Kansas_City));
    EXPECT_EQ(city.Productions()[2]->Cargo, ProducedCargo(2, Cities::Kansas_City));
    // Everything carries the values of level 7: the slot-2 cargo is Fruit (k = 4).
    EXPECT_EQ(city.Productions()[2]->ProductionTonPerHour, 84);  // 10 * 8 + 4
    EXPECT_EQ(city.Productions()[2]->MaximumCapacity, 804);
    const Delivery& last = *city.Deliverys()[8];  // row 4 for Kansas City: model 6 + 5 = 11
    EXPECT_EQ(last.WagonCargo, Model::Tank_Wagon);
    // The full price is 100 * 11 + 10 * 7 = 1170, and this freight model divides it by 100.
    EXPECT_FLOAT_EQ(last.PricePerTon, (1100 + 70) / 100.0f);
    EXPECT_FLOAT_EQ(city.Deliverys()[0]->PricePerTon, (100 + 70) / 20.0f);
    // The holder's own Kansas City raised the station to 1; this one added 1 and 7 upgrades.
    EXPECT_EQ(Station(Cities::Kansas_City).cityLevel, 9);
}

TEST_F(CityTest, UpgradeKeepsStockAndRaisesLimitAndRate) {
    City& city = *holder().FindCity(Cities::New_York);
    city.Productions()[0]->SetCurrentCapacity(55);
    city.Upgrade();
    const Production& p = *city.Productions()[0];  // Coal, k = 1
    EXPECT_EQ(p.CurrentCapacity, 55);
    // The city is now at level 1, so the limit is 100 * 2 + 1 and the rate below 10 * 2 + 1.
    EXPECT_EQ(p.MaximumCapacity, 201);
    EXPECT_EQ(p.ProductionTonPerHour, 21);
    EXPECT_EQ(ShownStages(Cities::New_York), (std::vector<int>{0, 1}));
}

TEST_F(CityTest, NoUpgradeBeyondTheHighestLevel) {
    City city(Cities::Vancouver);
    for (int i = 0; i < 10; ++i)
        city.Upgrade();
    // Capture begins after ten upgrades, so the one error counted belongs to the eleventh, which
    // would need a table row past level 10.
    engine::LogCapture log;
    city.Upgrade();
    EXPECT_EQ(city.Level, 10);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("Vancouver is at the highest level already"));
}

TEST_F(CityTest, UpgradeSavesAndCongratulatesOnce) {
    City& city = *holder().FindCity(Cities::Kansas_City);
    city.Upgrade();
    city.Upgrade();
    // The message comes for one upgrade alone, while the saved level of 2 shows that the second
    // upgrade was stored as well.
    EXPECT_EQ(hub->messages,
              (std::vector<std::string>{
                  "Congratulations, you have upgraded a station for the first time"}));
    EXPECT_EQ(engine::prefs::GetInt(keys::AchievementKey(keys::kAchievementUpgrade)), 1);
    EXPECT_EQ(engine::prefs::GetInt(keys::CityLevelKey(1)), 2) << "saved through the hub";
}

TEST_F(CityTest, PaidUpgradeChargesTheNextLevelsPrice) {
    City& city = *holder().FindCity(Cities::New_York);
    float cash = Cash();  // 5000
    city.BuyCityUpgrade();
    EXPECT_EQ(city.Level, 1);
    EXPECT_EQ(Cash(), cash - 2000);  // row 1, New York: 1000 * 2 + 0
    EXPECT_EQ(hub->sounds, 1);
    city.BuyCityUpgrade();  // 3000 left, 3000 asked: exactly enough
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(city.Level, 2);

    // The first upgrade left its congratulation here. Level 3 would now cost 4000 with no cash
    // left, so the refusal must be the one message and the sound count must stay at 2.
    hub->messages.clear();
    city.BuyCityUpgrade();
    EXPECT_EQ(city.Level, 2);
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(hub->messages, (std::vector<std::string>{"You do not have enough money"}));
    EXPECT_EQ(hub->sounds, 2);
}

TEST_F(CityTest, PaidUpgradeAtTheHighestLevelOnlySaves) {
    City& city = *holder().FindCity(Cities::New_York);
    city.LoadStatus(10, 0, 0, 0);
    // Wiping the preferences after loading means that the 10 read back at the end was saved by
    // BuyCityUpgrade.
    engine::prefs::DeleteAll();
    NuvTools::Billing()->SetCurrencyAmount(NuvInAppsCurrencyName::CASH, 1e9f);
    city.BuyCityUpgrade();
    EXPECT_EQ(city.Level, 10);
    EXPECT_EQ(Cash(), 1e9f);
    EXPECT_EQ(engine::prefs::GetInt(keys::CityLevelKey(0)), 10);
}

TEST_F(CityTest, LoadStatusRebuildsLevelAndStocks) {
    City city(Cities::Montreal);
    // Level 3 brings two production slots and seven deliveries in slots 0 to 6, which is why slots
    // 7 and 8 stay empty.
    city.LoadStatus(3, 55.5f, 0, 0);
    EXPECT_EQ(city.Level, 3);
    EXPECT_EQ(city.FilledProductionSlots(), 2);
    EXPECT_DOUBLE_EQ(city.Productions()[0]->CurrentCapacity, 55.5);
    EXPECT_EQ(city.Productions()[1]->CurrentCapacity, 0);
    std::vector<Model> models = DeliveryModels(city);
    EXPECT_EQ(std::count(models.begin(), models.begin() + 7, Model::Empty), 0);
    EXPECT_EQ(models[7], Model::Empty);
    EXPECT_EQ(models[8], Model::Empty);
    EXPECT_EQ(ShownStages(Cities::Montreal), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(CityTest, StationShowsStagesBelowItsLevelWhenItStarts) {
    CitieManager& station = Station(Cities::Detroit);
    // A station at level 3 shows stages 0 to 2; the upgrade below adds stage 3.
    station.cityLevel = 3;
    runtime.Frame(0.02);  // Start of the station components
    EXPECT_EQ(ShownStages(Cities::Detroit), (std::vector<int>{0, 1, 2}));
    station.Upgrade();
    EXPECT_EQ(ShownStages(Cities::Detroit), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(EconomyTest, CityWithoutStationObjectIsReported) {
    // The test uses EconomyTest directly, so it starts no holder, and the station is gone before
    // the City looks for it.
    engine::DestroyImmediate(&Station(Cities::Winnipeg).gameObject());
    engine::LogCapture log;
    City city(Cities::Winnipeg);
    EXPECT_EQ(city.citieManager, nullptr);
    EXPECT_TRUE(log.Contains("No CitieManager for Winnipeg"));
    city.Upgrade();  // no station to raise, no crash
    EXPECT_EQ(city.Level, 1);
}

}  // namespace
}  // namespace economy_testing
