/*
 * Loads the balancing table that ships with the game, not the small one of the fixture, and checks
 * relations between its sections. SetUp parses it afresh for each test, and the tests then walk it
 * by city column and level row. They check that goods can be sold somewhere, that prices, rates
 * and limits develop as the progression needs, and that the starting cash covers a first trade.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/resources/resources.h"
#include "game/economy/balancing_tables.h"
#include "game/economy/mini_map_train_manager.h"

// The packaged balancing table reads cleanly and keeps the promises the progression rests on.
namespace {

using namespace railmoor;
using Model = Wagon::WagonModels;
using Cargo = Wagon::CargoType;

class PackagedTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto text = engine::Resources::LoadText(MiniMapTrainManager::kBalancingResource);
        // A failed ASSERT in SetUp makes gtest skip the test body, so no test reads an unparsed
        // table.
        ASSERT_TRUE(text) << "RailmoorData not in " << engine::Resources::Root();
        std::string error;
        auto parsed = ParseBalancingTables(*text, error);
        ASSERT_TRUE(parsed) << error;
        t = *parsed;
    }
    // Repeated cargo collapses in the set, so a size below three reveals a city that makes the
    // same cargo twice.
    std::set<Cargo> Makes(std::size_t city) const {
        std::set<Cargo> made;
        for (const auto& row : t.LevelProductionMerchandise)
            made.insert(row[city]);
        return made;
    }
    BalancingTables t;
};

TEST_F(PackagedTableTest, EveryFreightOrderIsMadeByAnotherCityAndNeverByTheBuyer) {
    for (std::size_t buyer = 0; buyer < kCityColumns; ++buyer) {
        std::set<Cargo> orders;
        // Starts at row 1 because row 0 is the passenger wagon, checked on its own below.
        for (std::size_t row = 1; row < kDeliveryMerchandiseRows; ++row) {
            Cargo cargo = Wagon::WagonToCargo(t.LevelDeliveryMerchandise[row][buyer]);
            SCOPED_TRACE(ToString(static_cast<Cities>(buyer)) + " row " + std::to_string(row));
            EXPECT_NE(cargo, Cargo::People);
            EXPECT_TRUE(orders.insert(cargo).second) << "ordered twice";
            EXPECT_FALSE(Makes(buyer).contains(cargo)) << "the buyer makes it itself";
            bool made_elsewhere = false;
            for (std::size_t seller = 0; seller < kCityColumns; ++seller)
                made_elsewhere |= seller != buyer && Makes(seller).contains(cargo);
            EXPECT_TRUE(made_elsewhere);
        }
        EXPECT_EQ(t.LevelDeliveryMerchandise[0][buyer], Model::People_100);
        EXPECT_EQ(Makes(buyer).size(), 3u) << "three different productions";
    }
}

TEST_F(PackagedTableTest, PricesRatesAndLimitsRiseWithLevel) {
    for (std::size_t level = 1; level <= kMaxCityLevel; ++level) {
        // Row 0 buys the station; upgrade prices rise from row 1 on.
        for (std::size_t c = 0; c < kCityColumns && level >= 2; ++c)
            EXPECT_GT(t.levelUpgradeStation[level][c], t.levelUpgradeStation[level - 1][c]);
        for (std::size_t m = 1; m < kWagonModelColumns; ++m)
            EXPECT_GT(t.LevelUpgradeDelivery[level][m], t.LevelUpgradeDelivery[level - 1][m]);
        for (std::size_t k = 0; k < kCargoColumns; ++k) {
            // Rates may stay equal from one level to the next, while the stock limit must grow.
            EXPECT_GE(t.LevelUpgradeProduction[level][k], t.LevelUpgradeProduction[level - 1][k]);
            EXPECT_GT(t.LevelUpgradeMaxProduction[level][k],
                      t.LevelUpgradeMaxProduction[level - 1][k]);
        }
    }
    for (std::size_t owned = 1; owned < t.WagonPrice.size(); ++owned)
        for (std::size_t j = 0; j < kWagonPriceColumns; ++j)
            EXPECT_GT(t.WagonPrice[owned][j], t.WagonPrice[owned - 1][j]);
}

// With 5000 the new player buys a wagon for New York's or Kansas City's first cargo and the
// upgrade that makes the other city buy it.
TEST_F(PackagedTableTest, FirstWagonAndFirstPayingRunFitTheStartingCash) {
    auto ny = static_cast<std::size_t>(Cities::New_York);
    auto kc = static_cast<std::size_t>(Cities::Kansas_City);
    // If neither direction matches, this maximum stays and the final check fails rather than
    // passing on nothing.
    int32_t cheapest = std::numeric_limits<int32_t>::max();
    // Both directions are tried: row 0 is what the seller makes from the start, row 1 what the
    // buyer orders after its first upgrade.
    for (auto [seller, buyer] : {std::pair{ny, kc}, std::pair{kc, ny}}) {
        Cargo cargo = t.LevelProductionMerchandise[0][seller];
        Model order = t.LevelDeliveryMerchandise[1][buyer];
        if (Wagon::WagonToCargo(order) != cargo)
            continue;
        // Model values start at 1 and price columns at 0, hence the minus one; row 0 holds the
        // prices with no wagon owned yet.
        int32_t wagon = t.WagonPrice[0][static_cast<std::size_t>(order) - 1];
        cheapest = std::min(cheapest, wagon + t.levelUpgradeStation[1][buyer]);
    }
    EXPECT_LE(cheapest, MiniMapTrainManager::kFirstRunCash);
}

}  // namespace
