/*
 * Checks how the convoy manager counts wagons and prices the next one. Wagons sit either in the
 * slot lists of the ten trains or as plain counts in the parking array; together they give the
 * owned count, which picks the row of the price table while the wagon model picks the column. The
 * tests write these public fields directly instead of buying anything, so expected prices follow
 * from the numbered table.
 */
#include <gtest/gtest.h>

#include "game/economy/convoy_manager.h"

using namespace railmoor;
using Models = Wagon::WagonModels;
using TrainModels = Train::TrainModels;

namespace {

// Row o, column c holds 1000 * o + c + 1, so a price names the cell it came from.
WagonPriceTable NumberedPrices() {
    WagonPriceTable prices{};
    for (size_t o = 0; o < prices.size(); ++o)
        for (size_t c = 0; c < prices[o].size(); ++c)
            prices[o][c] = static_cast<int32_t>(1000 * o + c + 1);
    return prices;
}

// Returns a reference, so tests change the manager's own train. The model's value serves as the
// index, which holds only while purchasedTrains keeps the order of the enumeration, as
// AFreshManager checks.
Train& TrainOf(ConvoyManager& manager, TrainModels model) {
    return manager.purchasedTrains[static_cast<size_t>(model)];
}

}  // namespace

TEST(ConvoyManagerTest, AFreshManager) {
    ConvoyManager manager;
    ASSERT_EQ(manager.purchasedTrains.size(), 10u);
    for (int32_t i = 0; i < 10; ++i) {
        const Train& train = manager.purchasedTrains[static_cast<size_t>(i)];
        EXPECT_EQ(train, Train(static_cast<TrainModels>(i)));
        for (const Wagon& wagon : train.WagonAttachedList)
            EXPECT_EQ(wagon.model, Models::Empty);
    }
    EXPECT_EQ(manager.SelectedTrainIndex, 2);
    EXPECT_EQ(manager.SelectedTrain().model, TrainModels::LS08);
    EXPECT_EQ(manager.MaxSlots(), 2);
    EXPECT_FALSE(manager._isNorthboundDirection);
    for (int32_t count : manager.wagonParking)
        EXPECT_EQ(count, 0);
}

TEST(ConvoyManagerTest, EmptySlotsAreCountedOverAllTrains) {
    ConvoyManager manager;
    // 10 + 6 + 2 + 20 + 11 + 3 + 8 + 4 + 13 + 15 slots.
    EXPECT_EQ(manager.HowManyWagonOnTrains(Models::Empty), 92);
    // Index 12 is the last of this train's 13 slots. The load is 0, yet the wagon counts as gold:
    // the count goes by model, not by cargo carried.
    TrainOf(manager, TrainModels::VIS).WagonAttachedList[12] = Wagon(Models::Gold_Wagon, 0);
    EXPECT_EQ(manager.HowManyWagonOnTrains(Models::Empty), 91);
    EXPECT_EQ(manager.HowManyWagonOnTrains(Models::Gold_Wagon), 1);
}

TEST(ConvoyManagerTest, MaxSlotsFollowsTheSelectedTrain) {
    ConvoyManager manager;
    manager.SelectedTrainIndex = static_cast<int32_t>(TrainModels::VORTAN);
    EXPECT_EQ(manager.MaxSlots(), 20);
    manager.SetMaxSlots(5);
    EXPECT_EQ(TrainOf(manager, TrainModels::VORTAN).maxSlots, 5);
    EXPECT_EQ(TrainOf(manager, TrainModels::LS08).maxSlots, 2);
}

// Two coupled coal wagons on different trains, one of them without load, and three parked ones: 5
// owned.
class OwnedCoalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TrainOf(manager, TrainModels::LK06).WagonAttachedList[3] = Wagon(Models::Coal_Wagon, 40);
        TrainOf(manager, TrainModels::TE10M).WagonAttachedList[0] = Wagon(Models::Coal_Wagon, 0);
        manager.wagonParking[static_cast<size_t>(Models::Coal_Wagon)] = 3;
    }
    ConvoyManager manager;
    WagonPriceTable prices = NumberedPrices();
};

TEST_F(OwnedCoalTest, OwnedIsParkedPlusCoupled) {
    EXPECT_EQ(manager.HowManyWagonOnTrains(Models::Coal_Wagon), 2);
    EXPECT_EQ(manager.WagonsOwned(Models::Coal_Wagon), 5);
    EXPECT_EQ(manager.WagonsOwned(Models::Corn_Wagon), 0);
}

TEST_F(OwnedCoalTest, NextPriceIsTheRowOfTheOwnedCount) {
    // Row 5, column Coal_Wagon - 1 = 5.
    EXPECT_EQ(manager.NextWagonPrice(Models::Coal_Wagon, prices), 5006);
    EXPECT_EQ(manager.NextWagonPrice(Models::People_20, prices), 1) << "row 0, column 0";
    EXPECT_EQ(manager.NextWagonPrice(Models::Gold_Wagon, prices), 15) << "row 0, column 14";
}

TEST_F(OwnedCoalTest, NoPriceOnceTwentyAreOwned) {
    // The fixture's two coupled wagons still count, so 17 parked make 19 owned and row 19 is read.
    manager.wagonParking[static_cast<size_t>(Models::Coal_Wagon)] = 17;
    EXPECT_EQ(manager.NextWagonPrice(Models::Coal_Wagon, prices), 19006) << "19 owned";
    manager.wagonParking[static_cast<size_t>(Models::Coal_Wagon)] = 18;
    EXPECT_EQ(manager.NextWagonPrice(Models::Coal_Wagon, prices), std::nullopt) << "20 owned";
    manager.wagonParking[static_cast<size_t>(Models::Coal_Wagon)] = 20;
    EXPECT_EQ(manager.NextWagonPrice(Models::Coal_Wagon, prices), std::nullopt) << "22 owned";
}

// The column is the model's value minus 1, so Empty (0) would land on -1, and 16 on 15, right
// after gold's column 14. Such models get no price instead of a lookup.
TEST_F(OwnedCoalTest, NoPriceForEmptyOrUnknownModels) {
    EXPECT_EQ(manager.NextWagonPrice(Models::Empty, prices), std::nullopt);
    EXPECT_EQ(manager.NextWagonPrice(static_cast<Models>(16), prices), std::nullopt);
    EXPECT_EQ(manager.NextWagonPrice(static_cast<Models>(-1), prices), std::nullopt);
    EXPECT_EQ(manager.WagonsOwned(static_cast<Models>(16)), 0);
}
