/*
 * Checks the fixed data that the Train and Wagon constructors derive from a model value. Two
 * tables list the expected type, slots, template path, cargo and capacity per model, and a loop
 * builds each object and compares it with its row. The remaining tests cover what happens outside
 * the tables: unknown model values, a load given to an empty wagon, and a Wagon built without
 * arguments, whose fields differ from those of an explicit Empty one.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/log.h"
#include "game/data/train.h"
#include "game/data/wagon.h"

using namespace railmoor;
using Models = Wagon::WagonModels;
using Cargo = Wagon::CargoType;
using TrainModels = Train::TrainModels;

namespace {

// Describes a Wagon built for Models::Empty. The cargo check matters: a Wagon built without
// arguments also has model Empty, but its cargo reads 0, which is People.
void ExpectEmptySlot(const Wagon& wagon) {
    EXPECT_EQ(wagon.model, Models::Empty);
    EXPECT_EQ(wagon.cargo, Cargo::Empty);
    EXPECT_EQ(wagon.carrying, 0.0f);
    EXPECT_EQ(wagon.maxCapacity, 0.0f);
    EXPECT_EQ(wagon.prefabName, "");
}

}  // namespace

TEST(TrainTest, EveryModelOfTheCatalogue) {
    struct Row {
        TrainModels model;
        Train::TrainType type;
        int32_t slots;
        const char* prefab;
        // Car number that the wagon in slot 0 gets. It is 1 where a tender car comes first and 0
        // otherwise, so the same column also serves as the expected HasTenderCar answer.
        int32_t car_of_slot_0;
    };
    using T = Train::TrainType;
    const Row rows[] = {
        {TrainModels::LK06, T::Steam, 10, "Convoy/CONVOY_LK06", 0},
        {TrainModels::LK14, T::Steam, 6, "Convoy/CONVOY_LK14", 1},
        {TrainModels::LS08, T::Steam, 2, "Convoy/CONVOY_LS08", 1},
        {TrainModels::VORTAN, T::Eletric, 20, "Convoy/CONVOY_BACKTOVORTAN", 1},
        {TrainModels::BULLET_TRAIN, T::Eletric, 11, "Convoy/CONVOY_TGV", 0},
        {TrainModels::LT50, T::Eletric, 3, "Convoy/CONVOY_LT50", 0},
        {TrainModels::_181, T::Diesel, 8, "Convoy/CONVOY_181", 0},
        {TrainModels::TE10M, T::Diesel, 4, "Convoy/CONVOY_TE10M", 0},
        {TrainModels::VIS, T::Diesel, 13, "Convoy/CONVOY_VIS31337", 0},
        {TrainModels::_4268, T::Diesel, 15, "Convoy/CONVOY_4268", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.prefab);
        Train train(row.model);
        EXPECT_EQ(train.model, row.model);
        EXPECT_EQ(train.trainType, row.type);
        EXPECT_EQ(train.maxSlots, row.slots);
        EXPECT_EQ(train.trainPrefabName, row.prefab);
        // The constructor fills the list up to maxSlots with Empty wagons, so slots can be
        // assigned by index without growing the list first.
        ASSERT_EQ(train.WagonAttachedList.size(), static_cast<size_t>(row.slots));
        for (const Wagon& wagon : train.WagonAttachedList)
            ExpectEmptySlot(wagon);
        EXPECT_EQ(HasTenderCar(row.model), row.car_of_slot_0 == 1);
        EXPECT_EQ(CarIndex(row.model, 0), row.car_of_slot_0);
        // The tender shifts slots by one: slot 4 is car 5 on LK14 and car 4 on LK06. LS08 has only
        // two slots and still gets 5, so CarIndex does not check that the slot exists.
        EXPECT_EQ(CarIndex(row.model, 4), 4 + row.car_of_slot_0);
    }
}

TEST(TrainTest, LS08HasExactlyTwoEmptySlots) {
    Train train(TrainModels::LS08);
    ASSERT_EQ(train.WagonAttachedList.size(), 2u);
    ExpectEmptySlot(train.WagonAttachedList[0]);
    ExpectEmptySlot(train.WagonAttachedList[1]);
}

TEST(TrainTest, AnUnknownModelHasNoPathAndNoSlots) {
    // 10 is one past _4268, the last model. The value is kept in model as given, so a caller can
    // tell an unknown train by its zero slots, not by a changed model.
    for (int32_t value : {-1, 10, INT_MAX}) {
        Train train(static_cast<TrainModels>(value));
        EXPECT_EQ(static_cast<int32_t>(train.model), value);
        EXPECT_EQ(train.maxSlots, 0);
        EXPECT_EQ(train.trainPrefabName, "");
        EXPECT_TRUE(train.WagonAttachedList.empty());
    }
}

TEST(WagonTest, EveryModelOfTheCatalogue) {
    struct Row {
        Models model;
        Cargo cargo;
        float capacity;
        const char* prefab;
    };
    // Passenger capacities match the number in the member name; freight models hold 100. Coal,
    // corn and gold share one template path, so a path cannot be turned back into a model.
    const Row rows[] = {
        {Models::Empty, Cargo::Empty, 0, ""},
        {Models::People_20, Cargo::People, 20, "Wagons/Wagon_Transport01"},
        {Models::People_35, Cargo::People, 35, "Wagons/Wagon_Transport02"},
        {Models::People_50, Cargo::People, 50, "Wagons/Wagon_Transport03"},
        {Models::People_70, Cargo::People, 70, "Wagons/Wagon_Transport04"},
        {Models::People_100, Cargo::People, 100, "Wagons/Wagon_Transport05"},
        {Models::Coal_Wagon, Cargo::Coal, 100, "Wagons/Wagon_OpenedBox01"},
        {Models::Wood_Logs_Wagon, Cargo::Wood_Logs, 100, "Wagons/Wagon_PlaneBox01"},
        {Models::Corn_Wagon, Cargo::Corn, 100, "Wagons/Wagon_OpenedBox01"},
        {Models::Fruit_Wagon, Cargo::Fruit, 100, "Wagons/Wagon_PlaneBox01"},
        {Models::Products_Wagon, Cargo::Products, 100, "Wagons/Wagon_PlaneBox01"},
        {Models::Tank_Wagon, Cargo::Fuel, 100, "Wagons/Wagon_TankFuel01"},
        {Models::Livestock_Wagon, Cargo::Livestock, 100, "Wagons/Wagon_ClosedBox01"},
        {Models::Electronics_Wagon, Cargo::Electronics, 100, "Wagons/WagonBox"},
        {Models::Monetary_Wagon, Cargo::Monetary, 100, "Wagons/WagonBox"},
        {Models::Gold_Wagon, Cargo::Gold, 100, "Wagons/Wagon_OpenedBox01"},
    };
    // Must exist before the first wagon is built, since the constructor logs models it does not
    // recognize. The check after the loop then proves that none of the 16 rows took that branch.
    engine::LogCapture capture;
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int32_t>(row.model));
        // A load of 7 fits the smallest passenger wagon, so the expected value is 7 unchanged,
        // except for Empty, which drops it to 0.
        Wagon wagon(row.model, 7);
        EXPECT_EQ(wagon.model, row.model);
        EXPECT_EQ(wagon.cargo, row.cargo);
        EXPECT_EQ(wagon.maxCapacity, row.capacity);
        EXPECT_EQ(wagon.prefabName, row.prefab);
        EXPECT_EQ(wagon.carrying, row.model == Models::Empty ? 0.0f : 7.0f);
        EXPECT_EQ(wagon.cityOrigin, Cities::New_York);
        EXPECT_EQ(wagon.cargoPrice, 0.0f);
        // Stays 0 whatever cargo holds, even for Gold, whose cargo is 10. Code that needs the kind
        // of cargo has to read cargo.
        EXPECT_EQ(static_cast<int32_t>(wagon.cargoType), 0) << "never assigned";
        EXPECT_EQ(Wagon::WagonToCargo(row.model), row.cargo);
    }
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(WagonTest, ConstructorEdgeCases) {
    Wagon people(Models::People_35, 12);
    EXPECT_EQ(people.cargo, Cargo::People);
    EXPECT_EQ(people.maxCapacity, 35.0f);
    EXPECT_EQ(people.carrying, 12.0f);
    EXPECT_EQ(people.cargoPrice, 0.0f);

    EXPECT_EQ(Wagon(Models::Empty, 12).carrying, 0.0f);
}

TEST(WagonTest, AnUnknownModelIsLoggedAndKeepsTheStartingPath) {
    engine::LogCapture capture;
    Wagon wagon(static_cast<Models>(16), 5);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text, "WagonModels not recognized");
    EXPECT_EQ(static_cast<int32_t>(wagon.model), 16);
    EXPECT_EQ(wagon.prefabName, "Wagons/Wagonbox");
    // The constructor leaves cargo at 0 (People) for an unknown model, while WagonToCargo gives
    // Empty (-1) for the same value. The load of 5 is dropped as well.
    EXPECT_EQ(static_cast<int32_t>(wagon.cargo), 0);
    EXPECT_EQ(wagon.carrying, 0.0f);
    EXPECT_EQ(wagon.maxCapacity, 0.0f);
    EXPECT_EQ(wagon.cargoPrice, 0.0f);
}

TEST(WagonTest, TheParameterlessFormSetsOnlyTheStartingPath) {
    Wagon wagon;
    EXPECT_EQ(wagon.prefabName, "Wagons/Wagonbox");
    EXPECT_NE(wagon.prefabName, Wagon(Models::Electronics_Wagon, 0).prefabName)
        << "Wagonbox and WagonBox are two templates";
    EXPECT_EQ(wagon.model, Models::Empty);
    EXPECT_EQ(static_cast<int32_t>(wagon.cargo), 0) << "zero is People, not Empty";
    EXPECT_EQ(wagon.carrying, 0.0f);
    EXPECT_EQ(wagon.maxCapacity, 0.0f);
}

TEST(WagonTest, CargoOfModelsOutsideTheEnumerationIsEmpty) {
    // -1 and 16 sit just outside the range of 0 to 15; the extremes show that far-off values end
    // in the same fallback.
    for (int32_t value : {-1, 16, 17, 1000, INT_MIN, INT_MAX})
        EXPECT_EQ(Wagon::WagonToCargo(static_cast<Models>(value)), Cargo::Empty) << value;
    for (int32_t value = 1; value <= 5; ++value)
        EXPECT_EQ(Wagon::WagonToCargo(static_cast<Models>(value)), Cargo::People) << value;
    EXPECT_EQ(Wagon::WagonToCargo(Models::Gold_Wagon), Cargo::Gold);
}
