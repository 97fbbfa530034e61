/*
 * Tests CoupleHeavyConvoy, which fills a train's wagon slots with loaded wagons and stores the
 * result in the saved game. The outcome is read back in two ways: by parsing the stored convoys,
 * and by starting the game and looking at the convoy it spawns. Without a name the saved selection
 * decides the train, so the order is to select, couple and then start.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/free_play/heavy_convoy.h"
#include "game/economy/convoy_manager.h"
#include "game/track/train_joint.h"
#include "game_fixture.h"
#include "toolkit/pref_keys.h"

namespace free_play_testing {
namespace {

using Model = Wagon::WagonModels;

// Text that cannot be parsed fails the test but still yields a default manager, so the caller can
// run on.
ConvoyManager Stored() {
    auto stored = ConvoyManager::FromJson(engine::prefs::GetString(keys::kConvoyManager));
    EXPECT_TRUE(stored);
    return stored.value_or(ConvoyManager{});
}

// The result points into the manager passed in, so callers keep that manager in a local variable.
// The model's enum value is its index in purchasedTrains.
const std::vector<Wagon>& Slots(const ConvoyManager& convoys, Train::TrainModels model) {
    return convoys.purchasedTrains[static_cast<size_t>(model)].WagonAttachedList;
}

TEST_F(GameTest, TheHeavyConvoyFillsEverySlotOfItsTrainWithFullWagons) {
    HeavyConvoy heavy = CoupleHeavyConvoy("LK06");
    EXPECT_EQ(heavy.model, Train::TrainModels::LK06);
    EXPECT_EQ(heavy.wagons, 10);
    EXPECT_FLOAT_EQ(heavy.mass, 900 + 10 * kWagonMass);
    // 10900 less the 900 leaves 10000 for ten wagons, so kWagonMass is 1000.
    EXPECT_EQ(Describe(heavy), "heavy LK06: 10 full wagons, mass 10900");
    ConvoyManager convoys = Stored();
    for (const Wagon& wagon : Slots(convoys, Train::TrainModels::LK06)) {
        EXPECT_EQ(wagon.model, Model::Coal_Wagon);
        EXPECT_EQ(wagon.carrying, wagon.maxCapacity);
        // With a capacity of 0 an empty wagon would pass the check above.
        EXPECT_GT(wagon.carrying, 0);
    }
    // The other trains keep their empty slots.
    for (const Wagon& wagon : Slots(convoys, Train::TrainModels::LS08))
        EXPECT_EQ(wagon.model, Model::Empty);
}

TEST_F(GameTest, TheHeavyConvoyNeverOwnsMoreOfAModelThanAPlayerMay) {
    CoupleHeavyConvoy("LK06");
    CoupleHeavyConvoy("VORTAN");
    ConvoyManager convoys = Stored();
    const std::vector<Wagon>& vortan = Slots(convoys, Train::TrainModels::VORTAN);
    ASSERT_EQ(vortan.size(), 20u);
    // The LK06 already holds 10 coal wagons, so the 20 slots here take 10 more up to the limit of
    // 20, and wood wagons fill the other 10.
    EXPECT_EQ(std::count_if(vortan.begin(), vortan.end(),
                            [](const Wagon& w) { return w.model == Model::Coal_Wagon; }),
              10);
    EXPECT_EQ(convoys.WagonsOwned(Model::Coal_Wagon), kMaxWagonsPerModel);
    EXPECT_EQ(convoys.WagonsOwned(Model::Wood_Logs_Wagon), 10);
    // Setting the same train up again changes nothing.
    CoupleHeavyConvoy("VORTAN");
    // Comparing the whole state shows that the train's own wagons are not counted on top of
    // themselves.
    EXPECT_EQ(Stored(), convoys);
}

// The saved game's selected train; a fresh game's is the LS08.
void SelectInSavedGame(Train::TrainModels model) {
    // Starts from a default manager, so convoys saved earlier are overwritten, not merged.
    ConvoyManager convoys;
    convoys.SelectedTrainIndex = static_cast<int32_t>(model);
    engine::prefs::SetString(keys::kConvoyManager, convoys.ToJson());
}

TEST_F(GameTest, WithoutANameTheHeavyConvoyIsTheTrainTheGameStandsWith) {
    EXPECT_EQ(CoupleHeavyConvoy("").model, Train::TrainModels::LS08);
    SelectInSavedGame(Train::TrainModels::TE10M);
    EXPECT_EQ(CoupleHeavyConvoy("").model, Train::TrainModels::TE10M);
}

TEST_F(GameTest, TheGameSpawnsTheHeavyConvoyFromTheSavedStatus) {
    SelectInSavedGame(Train::TrainModels::TE10M);
    CoupleHeavyConvoy("");
    StartGame();
    VortTrainEngine* locomotive = engine::FindObjectOfType<MenuController>()->Locomotive();
    ASSERT_NE(locomotive, nullptr);
    // The size is settled first, because the loop would pass on an empty convoy without checking
    // anything.
    ASSERT_EQ(locomotive->convoy.size(), 4u);
    for (const TrainJoint* wagon : locomotive->convoy)
        EXPECT_EQ(wagon->wagonMass, kWagonMass);
}

}  // namespace
}  // namespace free_play_testing
