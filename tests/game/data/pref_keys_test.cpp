/*
 * Fixes the exact text of the preference keys that the helpers in keys assemble from prefixes,
 * city positions, member names and train names. A stored value is found again only under the same
 * text, so the expected strings are written out in full, uneven separators included.
 */
#include <gtest/gtest.h>

#include "game/data/cities.h"
#include "game/data/wagon.h"
#include "toolkit/pref_keys.h"

using namespace railmoor;

TEST(PrefKeysTest, EconomyKeysByCityPosition) {
    EXPECT_EQ(keys::CityIdKey(2), "Corvane_Railmoor_2016-City-2");
    EXPECT_EQ(keys::CityLevelKey(2), "Corvane_Railmoor_2016-City-Level2") << "no dash before i";
    // The first argument follows "lvl" and the second ends the key; swapping 0 and 2 would give
    // lvl2-0, a different entry.
    EXPECT_EQ(keys::CityStockKey(0, 2), "Corvane_Railmoor_2016-City-lvl0-2");
    EXPECT_EQ(keys::CityStockKey(2, 11), "Corvane_Railmoor_2016-City-lvl2-11");
}

TEST(PrefKeysTest, ProductionTimeByMemberNames) {
    // Uses the member names, underscores kept, not the on-screen labels. The prefix also places
    // its dash and underscore differently from the city keys above, so the two cannot share a
    // constant.
    EXPECT_EQ(keys::ProductionTimeKey(ToString(Cities::New_York), ToString(Wagon::CargoType::Coal)),
              "Corvane-Railmoor2016-New_York-Coal");
    EXPECT_EQ(keys::ProductionTimeKey(ToString(Cities::San_Francisco),
                                      ToString(Wagon::CargoType::Wood_Logs)),
              "Corvane-Railmoor2016-San_Francisco-Wood_Logs");
}

TEST(PrefKeysTest, WalletAndStartAmounts) {
    EXPECT_EQ(keys::WalletKey("CASH"), "INAPP_PURCHASED_CASH");
    EXPECT_EQ(keys::WalletKey("FUEL"), "INAPP_PURCHASED_FUEL");
    // The argument is appended without a separator, so each distinct text gets a key of its own.
    EXPECT_EQ(keys::StartAmountsKey("1.0.3"), "INAPP_CONSUMABLE_STARTED1.0.3");
}

TEST(PrefKeysTest, AchievementFlags) {
    const std::pair<std::string_view, const char*> flags[] = {
        {keys::kAchievementToStation, "Rollstock-achievements-ToStation"},
        {keys::kAchievementLoadCargo, "Rollstock-achievements-LoadCargo"},
        {keys::kAchievementUnloadCargo, "Rollstock-achievements-UnloadCargo"},
        {keys::kAchievementBuyStation, "Rollstock-achievements-BuyStation"},
        {keys::kAchievementUpgrade, "Rollstock-achievements-Upgrade"},
        {keys::kAchievementBuyWagon, "Rollstock-achievements-BuyWagon"},
        {keys::kAchievementMail, "Rollstock-achievements-Mail"},
    };
    for (const auto& [name, key] : flags)
        EXPECT_EQ(keys::AchievementKey(name), key);
}

TEST(PrefKeysTest, MissionProgressByTrainKey) {
    EXPECT_EQ(keys::MissionCurrentKey("LS08"), "MISSION_LS08_actual_mission_number");
    // The train part is free text: LK06A is not a TrainModels name and is still accepted.
    EXPECT_EQ(keys::MissionUnlockedKey("LK06A", 3), "MISSION_LK06A_3");
    EXPECT_EQ(keys::MissionUnlockedKey("LS08", 0), "MISSION_LS08_0");
}

TEST(PrefKeysTest, CameraPoses) {
    // The camera name and the axis suffix are joined directly, with nothing between them.
    EXPECT_EQ(keys::PoseKey("Cam1", keys::kPosX), "Cam1posX");
    EXPECT_EQ(keys::PoseKey("Cam1", keys::kRotZ), "Cam1rotZ");
    EXPECT_EQ(keys::PoseKey("", keys::kPosY), "posY") << "the screenshot camera's own keys";
}
